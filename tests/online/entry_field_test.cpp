// SPDX-License-Identifier: GPL-3.0-or-later
// The entry field edits as text fields do, with the keyboard: typing, the arrows, Home and End, pasting; it
// keeps to its length, says each change, and a secret one lets nothing be copied out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include "platform/entry_field.h"
#include "platform/form.h"
#include "tests/online/online_fixture.h"

namespace orbellis {
namespace {

using testing::OnlineWindows;
using testing::PressFieldKey;
using testing::Type;

// A field alone on a bare form, given the focus at once, so that the shared typing helpers reach
// it. The tests send it keys and compare its text, the changes it reports, its Enter action and
// the clipboard. The members are built in the order written, and each needs the one before it: the
// form takes the window system and the field takes the form.
struct FieldInWindow {
    OnlineWindows w;
    Form window{w.system, QStringLiteral("field")};
    EntryField* field;
    explicit FieldInWindow(bool secret) : field(new EntryField(&window, QRect(40, 40, 300, 34), secret)) {
        field->Focus();
    }
};

TEST(EntryFields, TheKeysEditTheText) {
    FieldInWindow f(false);
    std::vector<QString> changes;
    f.field->SetOnChanged([&](const QString& text) { changes.push_back(text); });
    // The steps build on one another, cursor included, so their order matters. Left puts the
    // cursor before the "e", "d" goes in there and gives "abcde"; Right then passes the "e" and
    // Backspace removes it, leaving "abcd" with the cursor at the end for the paste.
    const struct Step {
        std::function<void()> keys;
        const char* text;
    } steps[] = {
        {[&] { Type(&f.window, "bc"); }, "bc"},
        {[&] {
             PressFieldKey(&f.window, Qt::Key_Home);
             Type(&f.window, "a");
         },
         "abc"},
        {[&] {
             PressFieldKey(&f.window, Qt::Key_End);
             Type(&f.window, "e");
         },
         "abce"},
        {[&] {
             PressFieldKey(&f.window, Qt::Key_Left);
             Type(&f.window, "d");
         },
         "abcde"},
        {[&] {
             PressFieldKey(&f.window, Qt::Key_Right);
             PressFieldKey(&f.window, Qt::Key_Backspace);
         },
         "abcd"},
        {[&] {
             QApplication::clipboard()->setText(QStringLiteral("@example.org"));
             PressFieldKey(&f.window, Qt::Key_V, Qt::ControlModifier);
         },
         "abcd@example.org"},
    };
    for (const Step& step : steps) {
        step.keys();
        EXPECT_EQ(f.field->Text(), QString::fromLatin1(step.text));
        // Reading the last element of an empty vector is undefined, so this comes first.
        ASSERT_FALSE(changes.empty());
        // Typing "bc" is two key presses, so a step may report several changes; the last one must
        // be the final text.
        EXPECT_EQ(changes.back(), QString::fromLatin1(step.text));
    }
}

TEST(EntryFields, EnterRunsItsActionOnlyAndTheLengthIsKept) {
    FieldInWindow f(false);
    int enters = 0;
    f.field->SetOnEnter([&] { ++enters; });
    f.field->SetMaxLength(5);
    Type(&f.window, "abcdefgh");
    // Of eight characters typed the first five stay; "fgh" is dropped.
    EXPECT_EQ(f.field->Text(), QStringLiteral("abcde"));
    PressFieldKey(&f.window, Qt::Key_Return);
    PressFieldKey(&f.window, Qt::Key_Enter);
    // One for Return and one for the keypad's Enter, which are different key codes.
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(f.field->Text(), QStringLiteral("abcde"));
    f.field->SetText(QStringLiteral("xy"));
    EXPECT_EQ(f.field->Text(), QStringLiteral("xy"));
}

TEST(EntryFields, ASecretShowsDotsAndCannotBeCopiedOut) {
    FieldInWindow f(true);
    Type(&f.window, "hunter2");
    const auto* line = f.field->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(f.field->Text(), QStringLiteral("hunter2"));
    // Seven characters typed, seven shown: one mark for each.
    EXPECT_EQ(line->displayText().size(), 7);
    EXPECT_FALSE(line->displayText().contains(QStringLiteral("hunter")));
    // A known text on the clipboard, so that anything copied over it would show.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // Selecting everything first gives the copy something to take; with no selection the clipboard
    // would stay as it was in any field.
    PressFieldKey(&f.window, Qt::Key_A, Qt::ControlModifier);
    PressFieldKey(&f.window, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_EQ(f.field->Text(), QStringLiteral("hunter2"));
    // Cutting takes the dots away and puts nothing on the clipboard.
    PressFieldKey(&f.window, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
    // A line edit's standard context menu offers Copy and Cut as well, so it has to be off along
    // with the keys.
    EXPECT_EQ(line->contextMenuPolicy(), Qt::NoContextMenu);
}

}  // namespace
}  // namespace orbellis
