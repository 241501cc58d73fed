#include "Unit1.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QFont>
#include <QString>
#include <QVariant>
#include <string>
#include <string_view>

#include "handler_errors.h"
#include "materials.h"
#include "ui_TCALCULATE_FUSE.h"

TCalculate_fuse::TCalculate_fuse(fuse::Utf8Char decimalSeparator, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TCALCULATE_FUSE>()) {
    state_.DecimalSeparator = decimalSeparator;
    ui_->setupUi(this);
    // A font height in pixels, where the form gives one: 10 and 14 pixels are no whole number
    // of points at 96 dpi, and a form's font holds whole points.
    for (QWidget* control : findChildren<QWidget*>()) {
        const QVariant pixels = control->property("fontPixelSize");
        if (!pixels.isValid()) continue;
        QFont font = control->font();
        font.setPixelSize(pixels.toInt());
        control->setFont(font);
    }

    // The form gives the client area's designed place on the screen, not a centred one.
    setGeometry(QRect(property("designedPosition").toPoint(), size()));

    const auto onClick = [this](QAbstractButton* control, void (TCalculate_fuse::*handler)()) {
        connect(control, &QAbstractButton::clicked, this,
                [this, handler] { RunHandler([&] { (this->*handler)(); }); });
    };
    // A material counts as picked whenever its button becomes the selected one: by the mouse,
    // by the arrow keys, or by assistive technology's toggle action (which does not click).
    const auto onSelect = [this](QAbstractButton* control, void (TCalculate_fuse::*handler)()) {
        connect(control, &QAbstractButton::toggled, this, [this, handler](bool checked) {
            if (checked) RunHandler([&] { (this->*handler)(); });
        });
    };
    onClick(ui_->Button1, &TCalculate_fuse::Button1Click);
    onClick(ui_->Button2, &TCalculate_fuse::Button2Click);
    onSelect(ui_->RadioButton1, &TCalculate_fuse::RadioButton1Click);
    onSelect(ui_->RadioButton2, &TCalculate_fuse::RadioButton2Click);
    onSelect(ui_->RadioButton3, &TCalculate_fuse::RadioButton3Click);
    onSelect(ui_->RadioButton4, &TCalculate_fuse::RadioButton4Click);
    onSelect(ui_->RadioButton5, &TCalculate_fuse::RadioButton5Click);
}

TCalculate_fuse::~TCalculate_fuse() = default;

void TCalculate_fuse::SelectMaterial(std::size_t index) {
    state_.MaterialConstant = fuse::kMaterials[index].k;
}

void TCalculate_fuse::Button1Click() {
    // The copper rule: copper is shown selected from the start without its handler having
    // run, so a calculation with copper selected sets copper's constant itself.
    if (ui_->RadioButton1->isChecked()) SelectMaterial(0);
    const QByteArray current = ui_->Edit1->text().toUtf8();
    // An arithmetic error leaves here, before the label changes, for the error report.
    const std::string shown = state_.CalculateFuse(
        std::string_view(current.constData(), static_cast<std::size_t>(current.size())));
    ui_->Label3->setText(QString::fromStdString(shown));
    // The label sizes itself to its caption, growing to the right.
    ui_->Label3->resize(ui_->Label3->sizeHint().width(), ui_->Label3->height());
}

void TCalculate_fuse::Button2Click() { close(); }

void TCalculate_fuse::RadioButton1Click() { SelectMaterial(0); }
void TCalculate_fuse::RadioButton2Click() { SelectMaterial(1); }
void TCalculate_fuse::RadioButton3Click() { SelectMaterial(2); }
void TCalculate_fuse::RadioButton4Click() { SelectMaterial(3); }
void TCalculate_fuse::RadioButton5Click() { SelectMaterial(4); }
