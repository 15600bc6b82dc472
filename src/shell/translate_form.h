#pragma once

#include <QString>

class QWidget;
struct AppState;

/// The dynamic property that carries a control's caption text number.
inline const char* const kCaptionTag = "captionTag";

/// Gives each control of `form` whose caption tag is not blank the language
/// text of the number the tag begins with (labels, buttons, check boxes,
/// option buttons and group boxes). Untagged controls keep their captions;
/// the form's own title is left to the form.
void TranslateForm(const AppState& state, QWidget* form);

/// Tags a control with the number of its caption text.
void setCaptionTag(QWidget* control, int textNumber);
