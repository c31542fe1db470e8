// SPDX-License-Identifier: GPL-3.0-or-later
// A record given on the command line that cannot be read: a person who opened it from a file manager sees no
// standard error, so a window says why, in both languages, before the program ends.
#pragma once

#include <QString>
#include <string>

class QMessageBox;

namespace orbellis {

// The file, then the reason with its line: in French, then in English.
QString RecordRefusalText(const std::string& file, const std::string& reasonFr, const std::string& reasonEn);

// The window that says it, not yet shown: one OK button, which Enter and Escape press too.
QMessageBox* MakeRecordRefusal(const QString& text);

}  // namespace orbellis
