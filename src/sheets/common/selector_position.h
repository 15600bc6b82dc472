#pragma once

class Selector;

/// Sheets whose group selector holds a value of the sheet (a setting saved
/// with it) rather than choosing which records are shown.
namespace selectorposition {

/// Puts the selector on `index` without running its change: the display
/// only shows where the stored value stands.
void show(Selector& selector, int index);

} // namespace selectorposition
