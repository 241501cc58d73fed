#pragma once

#include <QApplication>

// The application object. Qt cannot carry an exception through its event loop, so errors
// that escape an event handler are caught where Qt delivers the event, and reported; after OK
// the loop goes on with the next event, after Cancel the program ends with exit code 0.
class CalculatorApplication : public QApplication {
    Q_OBJECT

public:
    CalculatorApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void Report(const QByteArray& message);
    bool ending_ = false;
};
