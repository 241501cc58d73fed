// The calculator's entry: the application, the window with the locale's decimal separator, the
// event loop. Arithmetic faults need no process-wide set-up: the calculation checks its own
// steps and raises them as exceptions, which the application reports.

#include <QLocale>

#include "Unit1.h"
#include "calculator_application.h"
#include "locale_separator.h"

int main(int argc, char* argv[]) {
    CalculatorApplication app(argc, argv);

    // Read once: results show the user's separator, while the field always takes ".".
    TCalculate_fuse Calculate_fuse(DecimalSeparatorOf(QLocale::system()));
    Calculate_fuse.show();
    return app.exec();
}
