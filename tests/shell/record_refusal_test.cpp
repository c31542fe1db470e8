// SPDX-License-Identifier: GPL-3.0-or-later
// The window that says why a record given on the command line cannot be replayed.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "shell/record_refusal.h"

namespace orbellis {
namespace {

// Builds the refusal text from a path and one reason per language, then the message box that
// carries it, and checks both without showing the box. The path appears in the French half and
// again in the English half, with a blank line between them.
TEST(RecordRefusal, SaysTheFileTheLineAndTheReasonInFrenchThenInEnglish) {
    const QString text =
        RecordRefusalText("/home/anne/<b>partie</b>.orbellis", "ligne 7 : le résultat dit winner 2",
                          "line 7: the result says winner 2");
    EXPECT_EQ(text,
              QStringLiteral("Cette partie ne peut pas être revue :\n/home/anne/<b>partie</b>.orbellis\n"
                             "ligne 7 : le résultat dit winner 2\n\n"
                             "This game cannot be replayed:\n/home/anne/<b>partie</b>.orbellis\n"
                             "line 7: the result says winner 2"));
    // The test takes ownership here, so the box is deleted when the test ends.
    const std::unique_ptr<QMessageBox> box(MakeRecordRefusal(text));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Orbellis"));
    EXPECT_EQ(box->text(), text);
    EXPECT_EQ(box->textFormat(), Qt::PlainText) << "a file name is never read as markup";
    ASSERT_EQ(box->buttons().size(), 1);
    // The one button is both escape and default button, so Escape and Enter alike dismiss the box.
    EXPECT_EQ(box->escapeButton(), box->buttons().front());
    EXPECT_EQ(box->defaultButton(), box->buttons().front());
}

}  // namespace
}  // namespace orbellis
