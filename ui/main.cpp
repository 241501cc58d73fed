// The calculator's entry: the locale's decimal separator, the application, the window, the
// event loop. Arithmetic faults need no process-wide set-up: the calculation checks its own
// steps and raises them as exceptions, which the application reports.

#include <QIcon>
#include <QLocale>

#include "Unit1.h"
#include "calculator_application.h"
#include "general_number_text.h"
#include "locale_separator.h"

namespace {

QIcon ApplicationIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/fuse-wire-calculator-%1.png").arg(size),
                     QSize(size, size));
    }
    return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Read once: results show the user's separator, while the field always takes ".".
    fuse::DecimalSeparator = DecimalSeparatorOf(QLocale::system());

    CalculatorApplication app(argc, argv);
    QApplication::setWindowIcon(ApplicationIcon());

    TCalculate_fuse Calculate_fuse;
    Calculate_fuse.show();
    return app.exec();
}
