#pragma once

#include <QWidget>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace Ui {
class TCALCULATE_FUSE;
}

// The calculator window: the current field, the material group, the calculate and close
// buttons, and the result label. Its layout comes from the form TCALCULATE_FUSE; its handlers
// only pass work to the calculation and show the answer.
class TCalculate_fuse : public QWidget {
    Q_OBJECT

public:
    explicit TCalculate_fuse(QWidget* parent = nullptr);
    ~TCalculate_fuse() override;

    QPushButton* Button1;
    QPushButton* Button2;
    QLineEdit* Edit1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    QGroupBox* RadioGroup1;

    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    void RadioButton1Click(QObject* Sender);
    void RadioButton2Click(QObject* Sender);
    void RadioButton3Click(QObject* Sender);
    void RadioButton4Click(QObject* Sender);
    void RadioButton5Click(QObject* Sender);

private:
    std::unique_ptr<Ui::TCALCULATE_FUSE> form_;
};
