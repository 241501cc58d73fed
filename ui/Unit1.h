#pragma once

#include <QWidget>

#include "ui_TCALCULATE_FUSE.h"

// The calculator window: the current field, the material group, the calculate and close
// buttons, and the result label. Its controls (Button1 ... RadioGroup1) are the fields of the
// form TCALCULATE_FUSE, which holds the whole layout; its handlers only pass work to the
// calculation and show the answer.
class TCalculate_fuse : public QWidget, public Ui::TCALCULATE_FUSE {
    Q_OBJECT

public:
    explicit TCalculate_fuse(QWidget* parent = nullptr);
    ~TCalculate_fuse() override;

    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    void RadioButton1Click(QObject* Sender);
    void RadioButton2Click(QObject* Sender);
    void RadioButton3Click(QObject* Sender);
    void RadioButton4Click(QObject* Sender);
    void RadioButton5Click(QObject* Sender);
};
