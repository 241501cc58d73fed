// The calculator window through its real widgets, on the offscreen platform.

#include <QAbstractButton>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtMath>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Unit1.h"
#include "calculator_application.h"
#include "error_report.h"
#include "locale_separator.h"
#include "materials.h"
#include "utf8_char.h"

namespace {

// What a message box showed, and the button that closed it.
struct ShownReport {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Answers the next modal message box with `answer`, recording what it showed.
class ReportAnswerer {
public:
    explicit ReportAnswerer(QMessageBox::StandardButton answer) : answer_(answer) {
        QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || report_) return;
            report_ =
                ShownReport{box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
            box->button(answer_)->click();
        });
        poll_.start(10);
    }
    const std::optional<ShownReport>& report() const { return report_; }

private:
    QMessageBox::StandardButton answer_;
    QTimer poll_;
    std::optional<ShownReport> report_;
};

// The window's controls, found by the object names that the form gives them.
struct FormControls {
    explicit FormControls(const QWidget& window)
        : Button1(Find<QPushButton>(window, "Button1")),
          Button2(Find<QPushButton>(window, "Button2")),
          Edit1(Find<QLineEdit>(window, "Edit1")),
          Label1(Find<QLabel>(window, "Label1")),
          Label2(Find<QLabel>(window, "Label2")),
          Label3(Find<QLabel>(window, "Label3")),
          Label4(Find<QLabel>(window, "Label4")),
          RadioButton1(Find<QRadioButton>(window, "RadioButton1")),
          RadioButton2(Find<QRadioButton>(window, "RadioButton2")),
          RadioButton3(Find<QRadioButton>(window, "RadioButton3")),
          RadioButton4(Find<QRadioButton>(window, "RadioButton4")),
          RadioButton5(Find<QRadioButton>(window, "RadioButton5")),
          RadioGroup1(Find<QGroupBox>(window, "RadioGroup1")) {}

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

private:
    template <class Control>
    static Control* Find(const QWidget& window, const char* name) {
        auto* control = window.findChild<Control*>(QString::fromLatin1(name));
        if (control == nullptr) qFatal("the window has no %s", name);
        return control;
    }
};

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void initialState();
    void materialButtonsFollowTheTable_data();
    void materialButtonsFollowTheTable();
    void iconHasEverySize();
    void desktopEntryNamesTheApplication();
    void geometryAndFonts_data();
    void geometryAndFonts();
    void controlsStayWhenResized();
    void groupFrameEnclosesTheButtons_data();
    void groupFrameEnclosesTheButtons();
    void tabOrderTreatsTheGroupAsOneStop();
    void arrowKeysPickAMaterial();
    void handlerSequences_data();
    void handlerSequences();
    void enterAndEscapeDoNothing();
    void resultLabelGrowsWithItsText();
    void accessibility();
    void errorReport_data();
    void errorReport();
    void errorReportTextRules();
    void separatorFromLocale();
    void closeButtonClosesTheWindow();

private:
    std::unique_ptr<TCalculate_fuse> window_;
    std::unique_ptr<FormControls> controls_;
};

void WindowTest::init() {
    window_ = std::make_unique<TCalculate_fuse>(fuse::Utf8Char(U'.'));
    controls_ = std::make_unique<FormControls>(*window_);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void WindowTest::cleanup() {
    // No test may leave a dialog open behind it.
    QVERIFY2(QApplication::activeModalWidget() == nullptr, "an unexpected modal dialog is open");
    controls_.reset();
    window_.reset();
}

void WindowTest::initialState() {
    TCalculate_fuse& w = *window_;
    QCOMPARE(w.windowTitle(), QStringLiteral("Расчет предохранителя"));
    QCOMPARE(controls_->Edit1->text(), QString());
    QCOMPARE(controls_->Label3->text(), QStringLiteral("?"));
    QVERIFY(controls_->RadioButton1->isChecked());
    for (QRadioButton* r : {controls_->RadioButton2, controls_->RadioButton3,
                            controls_->RadioButton4, controls_->RadioButton5}) {
        QVERIFY(!r->isChecked());
    }
    QCOMPARE(QApplication::focusWidget(), controls_->Edit1);
    QCOMPARE(controls_->Button1->text(), QStringLiteral("Расчитать"));
    QCOMPARE(controls_->Button2->text(), QStringLiteral("Закрыть"));
    QCOMPARE(controls_->Label1->text(), QStringLiteral("Ток пред. (А):"));
    QCOMPARE(controls_->Label2->text(), QStringLiteral("Диаметр (мм):"));
    QCOMPARE(controls_->RadioGroup1->title(), QStringLiteral("Тип провода"));
    const QStringList captions{"Медь", "Алюминий", "Железо", "Олово", "Никелин"};
    const QList<QRadioButton*> radios{controls_->RadioButton1, controls_->RadioButton2,
                                      controls_->RadioButton3, controls_->RadioButton4,
                                      controls_->RadioButton5};
    for (int i = 0; i < radios.size(); ++i) QCOMPARE(radios[i]->text(), captions[i]);
    QVERIFY(!controls_->Label4->text().isEmpty());
    QCOMPARE(window_->State().MaterialConstant,
             0.0);  // copper shows selected; its handler has not run
}

void WindowTest::materialButtonsFollowTheTable_data() {
    QTest::addColumn<int>("index");  // in fuse::kMaterials and in the column of buttons
    for (std::size_t i = 0; i < fuse::kMaterials.size(); ++i) {
        QTest::newRow(std::string(fuse::kMaterials[i].name).c_str()) << static_cast<int>(i);
    }
}

// The form and the materials table list the same materials in the same order: each button
// shows its material's caption and, when picked, selects that material's constant.
void WindowTest::materialButtonsFollowTheTable() {
    QFETCH(int, index);
    const QList<QRadioButton*> radios{controls_->RadioButton1, controls_->RadioButton2,
                                      controls_->RadioButton3, controls_->RadioButton4,
                                      controls_->RadioButton5};
    QCOMPARE(controls_->RadioGroup1->findChildren<QRadioButton*>().size(),
             static_cast<qsizetype>(fuse::kMaterials.size()));
    const fuse::Material& material = fuse::kMaterials[static_cast<std::size_t>(index)];
    QRadioButton* button = radios[index];
    QCOMPARE(button->text(), QString::fromUtf8(material.caption.data(),
                                               static_cast<qsizetype>(material.caption.size())));
    // Picked from another button, so that the first one changes too.
    QTest::mouseClick(radios[(index + 1) % radios.size()], Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->isChecked());
    QCOMPARE(window_->State().MaterialConstant, material.k);
}

// The icon of the application, which its window shows: every size that is drawn, each one
// loaded at its own size and not blank, once the window has painted its first frame.
void WindowTest::iconHasEverySize() {
    const QList<QSize> drawn{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    QTRY_COMPARE(window_->windowIcon().availableSizes().size(), drawn.size());
    const QList<std::pair<const char*, QIcon>> icons{{"application", QApplication::windowIcon()},
                                                     {"window", window_->windowIcon()}};
    for (const auto& [owner, icon] : icons) {
        QVERIFY2(!icon.isNull(), owner);
        QList<QSize> available = icon.availableSizes();
        std::sort(available.begin(), available.end(),
                  [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(available, drawn);
        for (const QSize& size : drawn) {
            const QImage image = icon.pixmap(size, 1.0).toImage();
            QCOMPARE(image.size(), size);
            bool opaque = false;
            for (int y = 0; y < image.height() && !opaque; ++y) {
                for (int x = 0; x < image.width() && !opaque; ++x) {
                    opaque = image.pixelColor(x, y).alpha() > 0;
                }
            }
            QVERIFY2(
                opaque,
                qPrintable(
                    QStringLiteral("the %1 icon of %2 px is blank").arg(owner).arg(size.width())));
        }
    }
}

// Task bars and Wayland compositors match the window to the desktop entry of this name.
void WindowTest::desktopEntryNamesTheApplication() {
    const QString name = QGuiApplication::desktopFileName();
    QVERIFY(!name.isEmpty());
    const QString entry = QStringLiteral(FUSE_DESKTOP_ENTRY_DIR "/") + name + ".desktop";
    QVERIFY2(QFileInfo::exists(entry), qPrintable("no desktop entry " + entry));
}

void WindowTest::geometryAndFonts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");  // relative to the parent's client area
    QTest::addColumn<QString>("family");  // empty: the default font
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");

    QTest::newRow("Window") << "Calculate_fuse" << QRect(529, 231, 298, 202) << "" << -1 << false;
    QTest::newRow("Edit1") << "Edit1" << QRect(248, 16, 40, 27) << "" << -1 << false;
    QTest::newRow("RadioGroup1") << "RadioGroup1" << QRect(8, 16, 120, 160) << "" << -1 << false;
    QTest::newRow("Button1") << "Button1" << QRect(136, 104, 153, 27) << "" << -1 << false;
    QTest::newRow("Button2") << "Button2" << QRect(136, 144, 153, 27) << "" << -1 << false;
    QTest::newRow("Label1") << "Label1" << QRect(144, 24, 93, 18) << "" << -1 << false;
    QTest::newRow("Label2") << "Label2" << QRect(144, 64, 97, 16) << "Sans" << 12 << false;
    QTest::newRow("Label3") << "Label3" << QRect(248, 61, 9, 19) << "Sans" << 14 << true;
    QTest::newRow("Label4") << "Label4" << QRect(96, 189, 125, 13) << "Sans" << 10 << false;
    QTest::newRow("RadioButton1") << "RadioButton1" << QRect(6, 6, 104, 26) << "" << -1 << false;
    QTest::newRow("RadioButton2") << "RadioButton2" << QRect(6, 32, 104, 26) << "" << -1 << false;
    QTest::newRow("RadioButton3") << "RadioButton3" << QRect(6, 58, 104, 26) << "" << -1 << false;
    QTest::newRow("RadioButton4") << "RadioButton4" << QRect(6, 84, 104, 26) << "" << -1 << false;
    QTest::newRow("RadioButton5") << "RadioButton5" << QRect(6, 110, 104, 25) << "" << -1 << false;
}

void WindowTest::geometryAndFonts() {
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);

    QWidget* w =
        control == window_->objectName() ? window_.get() : window_->findChild<QWidget*>(control);
    QVERIFY(w != nullptr);
    QRect actual = w->geometry();
    if (QWidget* parent = w->parentWidget()) {
        actual.translate(-parent->contentsRect().topLeft());
    }
    QCOMPARE(actual, geometry);
    if (family.isEmpty()) {
        QCOMPARE(w->font(), QApplication::font(w));
    } else {
        QCOMPARE(w->font().family(), family);
        QCOMPARE(w->font().pixelSize(), pixelSize);
        QCOMPARE(w->font().bold(), bold);
    }
}

void WindowTest::controlsStayWhenResized() {
    TCalculate_fuse& w = *window_;
    QList<QRect> before;
    const auto controls = w.findChildren<QWidget*>();
    for (QWidget* c : controls) before << c->geometry();
    w.resize(640, 480);
    QTRY_COMPARE(w.size(), QSize(640, 480));
    for (int i = 0; i < controls.size(); ++i) QCOMPARE(controls[i]->geometry(), before[i]);
}

void WindowTest::groupFrameEnclosesTheButtons_data() {
    QTest::addColumn<qreal>("ratio");  // device pixels per pixel of the layout
    QTest::newRow("1x") << qreal(1);
    QTest::newRow("2x") << qreal(2);
}

// The group paints its frame and title around its buttons and never across one: rendered
// alone (without its children) onto a blank canvas, it leaves every button's rectangle blank,
// and its frame shows on each side of the column of buttons.
void WindowTest::groupFrameEnclosesTheButtons() {
    QFETCH(qreal, ratio);
    QGroupBox* group = controls_->RadioGroup1;
    const QColor blank(255, 0, 255);
    QPixmap canvas(group->size() * ratio);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(blank);
    group->render(&canvas, QPoint(), QRegion(), QWidget::RenderFlags());
    const QImage image = canvas.toImage();

    // The first pixel of the group's own painting inside `area` (in layout pixels), if any.
    const auto paintedIn = [&](const QRect& area) -> std::optional<QPoint> {
        const QRect device(
            QPoint(qFloor(area.left() * ratio), qFloor(area.top() * ratio)),
            QPoint(qCeil((area.right() + 1) * ratio) - 1, qCeil((area.bottom() + 1) * ratio) - 1));
        for (int y = device.top(); y <= device.bottom(); ++y) {
            for (int x = device.left(); x <= device.right(); ++x) {
                if (image.pixelColor(x, y) != blank) return QPoint(x, y);
            }
        }
        return std::nullopt;
    };
    const QRect all(QPoint(0, 0), group->size());
    const QList<QRadioButton*> radios{controls_->RadioButton1, controls_->RadioButton2,
                                      controls_->RadioButton3, controls_->RadioButton4,
                                      controls_->RadioButton5};
    for (QRadioButton* r : radios) {
        const QRect button = r->geometry();
        if (const auto at = paintedIn(button)) {
            QFAIL(qPrintable(QStringLiteral("the group paints at device pixel (%1, %2), inside %3")
                                 .arg(at->x())
                                 .arg(at->y())
                                 .arg(r->objectName())));
        }
        const QRect left(all.left(), button.top(), button.left() - all.left(), button.height());
        const QRect right(button.right() + 1, button.top(), all.right() - button.right(),
                          button.height());
        QVERIFY2(paintedIn(left), qPrintable("no frame left of " + r->objectName()));
        QVERIFY2(paintedIn(right), qPrintable("no frame right of " + r->objectName()));
    }
    const QRect first = radios.first()->geometry();
    const QRect last = radios.last()->geometry();
    QVERIFY2(paintedIn(QRect(first.left(), 0, first.width(), first.top())),
             "no frame or title above the first button");
    QVERIFY2(paintedIn(
                 QRect(last.left(), last.bottom() + 1, last.width(), all.bottom() - last.bottom())),
             "no frame below the last button");
}

void WindowTest::tabOrderTreatsTheGroupAsOneStop() {
    const auto tabFrom = [](QWidget* from) {
        QTest::keyClick(from, Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    QCOMPARE(tabFrom(controls_->Edit1), controls_->RadioButton1);
    QCOMPARE(tabFrom(controls_->RadioButton1), controls_->Button1);
    QCOMPARE(tabFrom(controls_->Button1), controls_->Button2);
    QCOMPARE(tabFrom(controls_->Button2), controls_->Edit1);
    // The stop is the selected button, whichever it is.
    QTest::mouseClick(controls_->RadioButton3, Qt::LeftButton);
    controls_->Edit1->setFocus();
    QCOMPARE(tabFrom(controls_->Edit1), controls_->RadioButton3);
    QCOMPARE(tabFrom(controls_->RadioButton3), controls_->Button1);
}

void WindowTest::arrowKeysPickAMaterial() {
    controls_->RadioButton1->setFocus();
    QTest::keyClick(controls_->RadioButton1, Qt::Key_Down);
    QVERIFY(controls_->RadioButton2->isChecked());
    QCOMPARE(window_->State().MaterialConstant, 59.6);
    // Assistive technology selects without clicking.
    controls_->RadioButton5->toggle();
    QCOMPARE(window_->State().MaterialConstant, 40.8);
}

// Each step: "type TEXT" (replaces the field's text), "pick N" (clicks RadioButtonN),
// "calc" (clicks the calculate button), "label TEXT" (the label shows TEXT at this point).
void WindowTest::handlerSequences_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("label");

    QTest::newRow("EmptyField") << QStringList{"calc"} << "---";
    QTest::newRow("CopperNeverClicked") << QStringList{"type 10", "calc"} << "0.25";
    QTest::newRow("PickingAloneKeepsTheLabel")
        << QStringList{"type 10", "calc", "pick 3", "label 0.25", "calc"} << "0.55";
    QTest::newRow("TinThenCopperAgain")
        << QStringList{"type 10", "pick 4", "pick 1", "calc"} << "0.25";
    QTest::newRow("EveryMaterial")
        << QStringList{"type 10",    "pick 2", "calc", "label 0.3",  "pick 4", "calc",
                       "label 0.85", "pick 5", "calc", "label 0.39", "pick 1", "calc"}
        << "0.25";
    QTest::newRow("LettersAfterAResult")
        << QStringList{"type 10", "calc", "type abc", "calc"} << "---";
    QTest::newRow("TypingAloneKeepsTheLabel")
        << QStringList{"type 1000", "calc", "type 10"} << "5.39";
    QTest::newRow("CommaIsNotANumber") << QStringList{"type 10,5", "calc"} << "---";
    QTest::newRow("NegativeCurrent") << QStringList{"type -5", "calc"} << "---";
    QTest::newRow("IronThousand") << QStringList{"pick 3", "type 1000", "calc"} << "11.82";
}

void WindowTest::handlerSequences() {
    QFETCH(QStringList, steps);
    QFETCH(QString, label);
    const QList<QRadioButton*> radios{controls_->RadioButton1, controls_->RadioButton2,
                                      controls_->RadioButton3, controls_->RadioButton4,
                                      controls_->RadioButton5};
    for (const QString& step : steps) {
        const QString arg = step.section(u' ', 1);
        if (step.startsWith(u"type")) {
            controls_->Edit1->clear();
            QTest::keyClicks(controls_->Edit1, arg);
        } else if (step.startsWith(u"pick")) {
            QTest::mouseClick(radios[arg.toInt() - 1], Qt::LeftButton);
        } else if (step == u"calc") {
            QTest::mouseClick(controls_->Button1, Qt::LeftButton);
        } else if (step.startsWith(u"label")) {
            QCOMPARE(controls_->Label3->text(), arg);
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }
    QCOMPARE(controls_->Label3->text(), label);
}

void WindowTest::enterAndEscapeDoNothing() {
    TCalculate_fuse& w = *window_;
    QTest::keyClicks(controls_->Edit1, "10");
    QTest::keyClick(controls_->Edit1, Qt::Key_Return);
    QTest::keyClick(controls_->Edit1, Qt::Key_Enter);
    QTest::keyClick(controls_->Edit1, Qt::Key_Escape);
    QCOMPARE(controls_->Label3->text(), QStringLiteral("?"));
    QVERIFY(w.isVisible());
    QVERIFY(!controls_->Button1->isDefault() && !controls_->Button2->isDefault());
}

void WindowTest::resultLabelGrowsWithItsText() {
    const QRect before = controls_->Label3->geometry();
    QTest::keyClicks(controls_->Edit1, "1e27");
    QTest::mouseClick(controls_->Button1, Qt::LeftButton);
    QCOMPARE(controls_->Label3->text(), QStringLiteral("5.38608672507971E16"));
    QCOMPARE(controls_->Label3->geometry().topLeft(), before.topLeft());
    QVERIFY(controls_->Label3->width() >=
            controls_->Label3->fontMetrics().horizontalAdvance(controls_->Label3->text()));
}

void WindowTest::accessibility() {
    QCOMPARE(controls_->Label1->buddy(), controls_->Edit1);
    QVERIFY(controls_->Label3->textInteractionFlags() & Qt::TextSelectableByMouse);
}

void WindowTest::errorReport_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("message");
    QTest::newRow("OverflowOf1e400") << "1e400"
                                     << "Floating point overflow.";
    QTest::newRow("CopperInvalidAt1e30") << "1e30"
                                         << "Invalid floating point operation.";
}

void WindowTest::errorReport() {
    QFETCH(QString, current);
    QFETCH(QString, message);
    TCalculate_fuse& w = *window_;
    QTest::keyClicks(controls_->Edit1, "100");
    QTest::mouseClick(controls_->Button1, Qt::LeftButton);
    QCOMPARE(controls_->Label3->text(), QStringLiteral("1.16"));

    {
        ReportAnswerer ok(QMessageBox::Ok);
        controls_->Edit1->setText(current);
        QTest::mouseClick(controls_->Button1, Qt::LeftButton);
        QTRY_VERIFY(ok.report().has_value());
        const ShownReport& r = *ok.report();
        QCOMPARE(r.title, QStringLiteral("window_tests"));  // the application's name
        QCOMPARE(r.text, message +
                             "\n\nPress OK to ignore and risk data corruption.\n"
                             "Press Cancel to kill the program.");
        QCOMPARE(r.icon, QMessageBox::Critical);
        QCOMPARE(r.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    }
    // The label kept its caption, and the window goes on working.
    QCOMPARE(controls_->Label3->text(), QStringLiteral("1.16"));
    QVERIFY(w.isVisible());
    controls_->Edit1->setText("10");
    QTest::mouseClick(controls_->Button1, Qt::LeftButton);
    QCOMPARE(controls_->Label3->text(), QStringLiteral("0.25"));
}

void WindowTest::errorReportTextRules() {
    QCOMPARE(ErrorReportText("Done."),
             QStringLiteral("Done.\n\nPress OK to ignore and risk data "
                            "corruption.\nPress Cancel to kill the program."));
    QVERIFY(ErrorReportText("").startsWith("\n\nPress OK"));
    QCOMPARE(ErrorMessageText("caf\xC3\xA9"), QStringLiteral("café"));
    // Not UTF-8: taken in the local 8-bit encoding, never lost.
    QVERIFY(!ErrorMessageText("caf\xE9").isEmpty());
}

void WindowTest::separatorFromLocale() {
    QCOMPARE(DecimalSeparatorOf(QLocale(QLocale::Russian, QLocale::Russia)).view(), ",");
    QCOMPARE(DecimalSeparatorOf(QLocale(QLocale::English, QLocale::UnitedStates)).view(), ".");
    QCOMPARE(DecimalSeparatorOf(QLocale(QLocale::Arabic, QLocale::Egypt)).view(), "\xD9\xAB");

    // A window as the program opens it under a locale with a comma.
    TCalculate_fuse german(DecimalSeparatorOf(QLocale(QLocale::German, QLocale::Germany)));
    german.show();
    const FormControls c(german);
    QTest::keyClicks(c.Edit1, "10");
    QTest::mouseClick(c.Button1, Qt::LeftButton);
    QCOMPARE(c.Label3->text(), QStringLiteral("0,25"));
}

void WindowTest::closeButtonClosesTheWindow() {
    TCalculate_fuse& w = *window_;
    QTest::mouseClick(controls_->Button2, Qt::LeftButton);
    QVERIFY(!w.isVisible());
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    CalculatorApplication app(argc, argv);
    // The tests close windows and must not end the application by it.
    QApplication::setQuitOnLastWindowClosed(false);
    WindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
