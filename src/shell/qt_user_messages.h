/*
 * Declares the message boxes together with the parent they fall back on when no window of the
 * application is active.
 */
#pragma once

#include <QPointer>
#include <QWidget>

#include "shell/user_messages.h"

/// Message boxes on screen, over a parent window.
class QtUserMessages : public UserMessages
{
public:
    explicit QtUserMessages(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    Answer show(const QString& text, const QString& title, Icon icon, Buttons buttons) override;

private:
    // Not owned; it turns null when the widget is deleted, so a box then opens without a parent.
    QPointer<QWidget> m_parent;
};
