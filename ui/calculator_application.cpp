#include "calculator_application.h"

#include <QEvent>
#include <QIcon>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <exception>
#include <span>

#include "error_report.h"
#include "group_frame_style.h"
#include "handler_errors.h"

namespace {

// The sizes of title bars and task bars, at one and two device pixels per pixel.
constexpr int kSmallIconSizes[] = {16, 32};
constexpr int kEveryIconSize[] = {16, 32, 48, 64, 128, 256};

// Each size as it is drawn (the ones installed into the icon theme), so that none is scaled
// from another.
QIcon ApplicationIcon(std::span<const int> sizes) {
    QIcon icon;
    for (int size : sizes) {
        icon.addFile(
            QStringLiteral(":/icons/hicolor/%1x%1/apps/fuse-wire-calculator.png").arg(size),
            QSize(size, size));
    }
    return icon;
}

}  // namespace

CalculatorApplication::CalculatorApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Over the style the application would have had: the platform's, or the user's choice.
    setStyle(new GroupFrameStyle(style()->name()));
    setWindowIcon(ApplicationIcon(kSmallIconSizes));
    setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    installEventFilter(this);
}

bool CalculatorApplication::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<const QWidget*>(watched)->isWindow()) {
        removeEventFilter(this);
        // Queued, so that the frame being painted reaches the screen first.
        QTimer::singleShot(0, this, [this] { setWindowIcon(ApplicationIcon(kEveryIconSize)); });
    }
    return QApplication::eventFilter(watched, event);
}

bool CalculatorApplication::notify(QObject* receiver, QEvent* event) {
    try {
        if (event->type() == HandlerErrorEvent::kType) {
            static_cast<const HandlerErrorEvent*>(event)->Rethrow();
        }
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        Report(e.what());
    } catch (...) {
        Report("Unknown error");
    }
    return false;
}

void CalculatorApplication::Report(const QByteArray& message) {
    if (ending_) return;
    if (!ShowErrorReport(ErrorMessageText(message), activeWindow())) {
        ending_ = true;
        exit(0);
    }
}
