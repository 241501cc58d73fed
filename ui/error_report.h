#pragma once

#include <QString>

class QByteArray;
class QWidget;

// The report of an error that escaped an event handler.

// The message as text: UTF-8 when it is valid UTF-8, else the local 8-bit encoding.
QString ErrorMessageText(const QByteArray& message);

// The report's text: the message with a full stop added unless it ends with one, a blank
// line, and what OK and Cancel do.
QString ErrorReportText(const QString& message);

// Shows the report as a critical message box with OK and Cancel, captioned with the
// application's name. True for OK (go on), false for Cancel (end the program).
bool ShowErrorReport(const QString& message, QWidget* parent = nullptr);
