// The calculator's entry: the locale's decimal separator, the application, the window, the
// event loop. Arithmetic faults need no process-wide set-up: the calculation checks its own
// steps and raises them as exceptions, which the application reports.

#include <QLocale>

#include "Unit1.h"
#include "calculator_application.h"
#include "calculator_state.h"
#include "locale_separator.h"

int main(int argc, char* argv[]) {
    // Read once: results show the user's separator, while the field always takes ".".
    fuse::DecimalSeparator = DecimalSeparatorOf(QLocale::system());

    CalculatorApplication app(argc, argv);

    TCalculate_fuse Calculate_fuse;
    Calculate_fuse.show();
    return app.exec();
}
