#include "error_report.h"

#include <QApplication>
#include <QByteArray>
#include <QMessageBox>
#include <QStringDecoder>

QString ErrorMessageText(const QByteArray& message) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(message);
    if (utf8.hasError()) text = QString::fromLocal8Bit(message);
    return text;
}

QString ErrorReportText(const QString& message) {
    QString text = message;
    if (!text.isEmpty() && !text.endsWith(u'.')) text += u'.';
    return text + QStringLiteral(
                      "\n\nPress OK to ignore and risk data corruption.\n"
                      "Press Cancel to kill the program.");
}

bool ShowErrorReport(const QString& message, QWidget* parent) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                    ErrorReportText(message), QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}
