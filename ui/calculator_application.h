#pragma once

#include <QApplication>

// The application object, with the style, the icon and the desktop entry that its windows show
// under. The icon's small sizes, which title bars and task bars show, come at once; the large
// ones once the first window has painted, since every size is decoded and handed to the window
// system when it is added.
// Qt cannot carry an exception through its event loop, so errors that escape an event handler
// are caught where Qt delivers the event, and reported; after OK the loop goes on with the next
// event, after Cancel the program ends with exit code 0.
class CalculatorApplication : public QApplication {
    Q_OBJECT

public:
    // The name of the desktop entry (without ".desktop") that task bars and Wayland
    // compositors match the window to.
    static constexpr const char* kDesktopFileName = "org.example.FuseWireCalculator";

    CalculatorApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    // Watches for the first frame that a window paints, to complete the icon after it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Report(const QByteArray& message);
    bool ending_ = false;
};
