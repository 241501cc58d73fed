// A floor for the start-up measurement: the calculator window's widgets built in plain code,
// with the same classes, captions, geometry, checked state and group-box layout, and nothing
// else: no Designer form, no style sheets, no window icon, no calculation library, no handlers.
// Whatever the calculator takes beyond this program is the price of those extras.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Расчет предохранителя"));
    window.setGeometry(QRect(529, 231, 298, 202));

    auto* edit1 = new QLineEdit(&window);
    edit1->setGeometry(248, 16, 40, 27);

    auto* group = new QGroupBox(QStringLiteral("Тип провода"), &window);
    group->setGeometry(8, 16, 120, 160);
    auto* layout = new QVBoxLayout(group);
    layout->setSpacing(0);
    layout->setContentsMargins(6, 6, 6, 6);
    const char16_t* const materials[] = {u"Медь", u"Алюминий", u"Железо", u"Олово", u"Никелин"};
    for (const char16_t* name : materials) {
        auto* radio = new QRadioButton(QString::fromUtf16(name), group);
        layout->addWidget(radio);
    }
    static_cast<QRadioButton*>(layout->itemAt(0)->widget())->setChecked(true);

    auto* button1 = new QPushButton(QStringLiteral("Расчитать"), &window);
    button1->setGeometry(136, 104, 153, 27);
    auto* button2 = new QPushButton(QStringLiteral("Закрыть"), &window);
    button2->setGeometry(136, 144, 153, 27);

    auto* label1 = new QLabel(QStringLiteral("Ток пред. (А):"), &window);
    label1->setGeometry(144, 24, 93, 18);
    auto* label2 = new QLabel(QStringLiteral("Диаметр (мм):"), &window);
    label2->setGeometry(144, 64, 97, 16);
    auto* label3 = new QLabel(QStringLiteral("?"), &window);
    label3->setGeometry(248, 61, 9, 19);
    auto* label4 = new QLabel(QStringLiteral("Формула Приса, 2026"), &window);
    label4->setGeometry(96, 189, 125, 13);

    window.show();
    return app.exec();
}
