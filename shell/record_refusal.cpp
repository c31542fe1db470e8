// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/record_refusal.h"

#include <QMessageBox>

namespace orbellis {

QString RecordRefusalText(const std::string& file, const std::string& reasonFr, const std::string& reasonEn) {
    const QString name = QString::fromStdString(file);
    // One arg call fills every place in a single pass, so a file named "%2.txt" keeps its name;
    // chained calls would put the French reason inside it.
    return QStringLiteral(
               "Cette partie ne peut pas être revue :\n%1\n%2\n\nThis game cannot be replayed:\n%1\n%3")
        .arg(name, QString::fromStdString(reasonFr), QString::fromStdString(reasonEn));
}

// The box is made without a parent, so the caller owns it and must delete it; a QApplication must
// exist first.
QMessageBox* MakeRecordRefusal(const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Orbellis"), text, QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    box->setDefaultButton(QMessageBox::Ok);
    // A file name is shown as it is, whatever it holds.
    box->setTextFormat(Qt::PlainText);
    return box;
}

}  // namespace orbellis
