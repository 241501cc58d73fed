#include "calculator_application.h"

#include <exception>

#include "error_report.h"
#include "handler_errors.h"

CalculatorApplication::CalculatorApplication(int& argc, char** argv) : QApplication(argc, argv) {}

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
