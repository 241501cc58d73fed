#pragma once

#include <QWidget>
#include <memory>

#include "calculator_state.h"
#include "utf8_char.h"

namespace Ui {
class TCALCULATE_FUSE;
}

// The calculator window: the current field, the material group, the calculate and close
// buttons, and the result label. Its controls (Button1 ... RadioGroup1) come from the form
// TCALCULATE_FUSE, which holds the whole layout; its handlers only pass work to the calculator
// state it owns and show the answer.
class TCalculate_fuse : public QWidget {
    Q_OBJECT

public:
    // `decimalSeparator` is the one the results are written with, read once at start.
    explicit TCalculate_fuse(fuse::Utf8Char decimalSeparator, QWidget* parent = nullptr);
    ~TCalculate_fuse() override;

    void Button1Click();
    void Button2Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();

    // For the window's tests, which find the controls by their object names.
    const fuse::CalculatorState& State() const { return state_; }

private:
    void SelectMaterial(std::size_t index);

    std::unique_ptr<Ui::TCALCULATE_FUSE> ui_;
    fuse::CalculatorState state_;
};
