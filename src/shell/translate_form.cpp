/*
 * Puts translated captions on a form: a control carries its text number as a dynamic property, and
 * the translation pass reads that back and looks the text up.
 */
#include "shell/translate_form.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include "platform/text/conversions.h"
#include "shell/lookups.h"

void TranslateForm(const AppState& state, QWidget* form)
{
    // The search goes down through nested containers, so controls inside a group box are reached
    // too.
    const auto controls = form->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        const QString tag = control->property(kCaptionTag).toString().trimmed();
        if (tag.isEmpty())
            continue;
        // The number is narrowed to 16 bits, so tags must stay within 32767.
        const QString caption = GetLangText(state, int(qint16(TextConv::leadingInteger(tag))));
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(caption);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(caption);
        else if (auto* group = qobject_cast<QGroupBox*>(control))
            group->setTitle(caption);
    }
}

void setCaptionTag(QWidget* control, int textNumber)
{
    control->setProperty(kCaptionTag, QString::number(textNumber));
}
