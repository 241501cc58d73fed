#include "Unit1.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

#include "calculate_fuse.h"
#include "calculator_state.h"
#include "handler_errors.h"
#include "materials.h"

namespace {

void SelectMaterial(std::size_t index) { fuse::MaterialConstant = fuse::kMaterials[index].k; }

}  // namespace

TCalculate_fuse::TCalculate_fuse(QWidget* parent) : QWidget(parent) {
    setupUi(this);

    // The form gives the client area's designed place on the screen, not a centred one.
    setGeometry(QRect(property("designedPosition").toPoint(), size()));

    const auto onClick = [this](QAbstractButton* control,
                                void (TCalculate_fuse::*handler)(QObject*)) {
        connect(control, &QAbstractButton::clicked, this,
                [this, control, handler] { RunHandler([&] { (this->*handler)(control); }); });
    };
    // A material counts as picked whenever its button becomes the selected one: by the mouse,
    // by the arrow keys, or by assistive technology's toggle action (which does not click).
    const auto onSelect = [this](QAbstractButton* control,
                                 void (TCalculate_fuse::*handler)(QObject*)) {
        connect(control, &QAbstractButton::toggled, this, [this, control, handler](bool checked) {
            if (checked) RunHandler([&] { (this->*handler)(control); });
        });
    };
    onClick(Button1, &TCalculate_fuse::Button1Click);
    onClick(Button2, &TCalculate_fuse::Button2Click);
    onSelect(RadioButton1, &TCalculate_fuse::RadioButton1Click);
    onSelect(RadioButton2, &TCalculate_fuse::RadioButton2Click);
    onSelect(RadioButton3, &TCalculate_fuse::RadioButton3Click);
    onSelect(RadioButton4, &TCalculate_fuse::RadioButton4Click);
    onSelect(RadioButton5, &TCalculate_fuse::RadioButton5Click);
}

TCalculate_fuse::~TCalculate_fuse() = default;

void TCalculate_fuse::Button1Click(QObject*) {
    // Copper is shown selected from the start without its click handler having run.
    if (RadioButton1->isChecked()) SelectMaterial(0);
    const QByteArray current = Edit1->text().toUtf8();
    // An arithmetic error leaves here, before the label changes, for the error report.
    const std::string shown = fuse::CalculateFuse(
        std::string_view(current.constData(), static_cast<std::size_t>(current.size())));
    Label3->setText(QString::fromStdString(shown));
    // The label sizes itself to its caption, growing to the right.
    Label3->resize(Label3->sizeHint().width(), Label3->height());
}

void TCalculate_fuse::Button2Click(QObject*) { close(); }

void TCalculate_fuse::RadioButton1Click(QObject*) { SelectMaterial(0); }
void TCalculate_fuse::RadioButton2Click(QObject*) { SelectMaterial(1); }
void TCalculate_fuse::RadioButton3Click(QObject*) { SelectMaterial(2); }
void TCalculate_fuse::RadioButton4Click(QObject*) { SelectMaterial(3); }
void TCalculate_fuse::RadioButton5Click(QObject*) { SelectMaterial(4); }
