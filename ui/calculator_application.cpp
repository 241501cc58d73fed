#include "calculator_application.h"

#include <QIcon>
#include <QString>
#include <exception>

#include "error_report.h"
#include "handler_errors.h"

namespace {

// Each size as it is drawn (the ones installed into the icon theme), so that none is scaled
// from another.
QIcon ApplicationIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(
            QStringLiteral(":/icons/hicolor/%1x%1/apps/fuse-wire-calculator.png").arg(size),
            QSize(size, size));
    }
    return icon;
}

}  // namespace

CalculatorApplication::CalculatorApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setWindowIcon(ApplicationIcon());
    setDesktopFileName(QString::fromLatin1(kDesktopFileName));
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
