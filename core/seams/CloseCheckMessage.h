#pragma once

#include <QString>
#include <vector>

// One message of a dialog's close checks, as a value. The check functions live
// in the model libraries (they read a plain struct of the dialog's values and
// link no widgets) and return these in the order the dialog shows them; the
// widget layer's walker (corewidgets/CloseCheckWalker.h) shows them, moves to
// the page and control named and answers whether the dialog may close.
struct CloseCheckMessage {
    enum class Box {
        Information, // an information box with OK
        Plain,       // a box without an icon, with OK
        Question,    // Yes and No; No keeps the dialog open
        Error,       // an error box with OK
    };

    QString text;
    Box box = Box::Information;
    // Object name of the control that gets the focus when the message keeps the
    // dialog open; empty: the focus stays where it is.
    QString focusControl;
    // Index of the page (tab) shown before the message; -1: the page stays.
    int page = -1;
    // The focused control's list drops open (a combo box).
    bool dropDown = false;
    // When this message keeps the dialog open, the messages after it are not
    // shown (the first failure ends the chain).
    bool stopsWalk = true;
    // False for a reminder: it is shown, but the dialog may still close.
    bool keepsOpen = true;

    // The four boxes, then the optional parts, as
    // CloseCheckMessage::Information(text).focus("WidthEC").onPage(0).
    static CloseCheckMessage Information(const QString& Text) {
        return make(Text, Box::Information);
    }
    static CloseCheckMessage Plain(const QString& Text) { return make(Text, Box::Plain); }
    static CloseCheckMessage Question(const QString& Text) { return make(Text, Box::Question); }
    static CloseCheckMessage Error(const QString& Text) { return make(Text, Box::Error); }
    CloseCheckMessage focus(const QString& Control) const {
        CloseCheckMessage copy = *this;
        copy.focusControl = Control;
        return copy;
    }
    CloseCheckMessage onPage(int Page) const {
        CloseCheckMessage copy = *this;
        copy.page = Page;
        return copy;
    }
    CloseCheckMessage droppingDown() const {
        CloseCheckMessage copy = *this;
        copy.dropDown = true;
        return copy;
    }
    // The walk goes on after it: every failing check is shown.
    CloseCheckMessage goingOn() const {
        CloseCheckMessage copy = *this;
        copy.stopsWalk = false;
        return copy;
    }
    // Shown, but the dialog may still close, and the walk goes on.
    CloseCheckMessage asReminder() const {
        CloseCheckMessage copy = goingOn();
        copy.keepsOpen = false;
        return copy;
    }

    bool operator==(const CloseCheckMessage&) const = default;

private:
    static CloseCheckMessage make(const QString& Text, Box Kind) {
        CloseCheckMessage message;
        message.text = Text;
        message.box = Kind;
        return message;
    }
};

using CloseCheckMessages = std::vector<CloseCheckMessage>;
