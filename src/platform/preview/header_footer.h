#pragma once

#include <QString>

namespace preview {

/// A page header or footer in its three parts, as printed on one page.
struct HeaderFooter
{
    QString left;
    QString centre;
    QString right;

    bool operator==(const HeaderFooter&) const = default;
};

/// Splits a header or footer text at "|" into its left, centre and right
/// parts and puts `pageNumber` in place of every "%d". Text without a bar is
/// all left part; bars past the second stay in the right part, so no text is
/// dropped.
HeaderFooter splitHeaderFooter(const QString& text, int pageNumber);

} // namespace preview
