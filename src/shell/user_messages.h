#pragma once

#include <QString>

/// Message boxes as the program's parts ask for them. Models and commands
/// take this interface, so tests answer the boxes themselves.
class UserMessages
{
public:
    enum class Icon
    {
        None,
        Information,
        Question,
        Exclamation,
        Critical
    };
    enum class Buttons
    {
        Ok,
        YesNo,
        YesNoDefaultNo,
        YesNoCancel
    };
    enum class Answer
    {
        Ok,
        Yes,
        No,
        Cancel
    };

    virtual ~UserMessages() = default;

    /// Shows a box and gives the button pressed. An empty title shows the
    /// program's title.
    virtual Answer show(const QString& text, const QString& title, Icon icon, Buttons buttons) = 0;

    void inform(const QString& text, const QString& title = QString(),
                Icon icon = Icon::Information)
    {
        show(text, title, icon, Buttons::Ok);
    }
    bool askYesNo(const QString& text, const QString& title = QString())
    {
        return show(text, title, Icon::Question, Buttons::YesNo) == Answer::Yes;
    }
};
