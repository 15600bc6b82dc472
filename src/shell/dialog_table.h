#pragma once

#include <array>

#include <QPointer>

/// The dialogs that going off-line closes: each marks itself open while it
/// is loaded, by its index in the table (0 about box … 16 conversion log).
class DialogTable
{
public:
    static constexpr int kSize = 17;

    void markOpen(int index, QObject* dialog);
    void markClosed(int index);
    bool isOpen(int index) const;
    /// Closes every dialog marked open and clears the marks.
    void closeOpenDialogs();

private:
    std::array<QPointer<QObject>, kSize> m_dialogs{};
};
