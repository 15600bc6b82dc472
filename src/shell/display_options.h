#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QColor>
#include <QString>

#include "platform/grid/grid.h"
#include "platform/text/conversions.h"

struct AppState;
class RegistryStore;
class UserMessages;

/// The colour dialog as the display options ask for it, so that tests can
/// answer for the user. Colours are stored numbers (RGB or system colour).
class ColorPicker
{
public:
    virtual ~ColorPicker() = default;
    /// The colour the user chose, starting from `start`; nothing on Cancel.
    virtual std::optional<qint32> pick(const QString& title, qint32 start) = 0;
};

/// What the display options dialog (frmDisplay) does, apart from its window:
/// the five sheet colours and the alternate-row check box of one opening,
/// shown in a small preview grid, and stored on OK into the shared state, the
/// OPTION settings and the grid of the active sheet window.
///
/// Colours are kept as the stored numbers, so that a colour the user left
/// alone stays a system colour in the settings.
class DisplayOptions
{
public:
    /// The colours in the order of the dialog's colour buttons and swatches.
    enum ColorIndex
    {
        FixedBack = 0,
        FixedFont = 1,
        FieldBack = 2,
        FieldFont = 3,
        AlterBack = 4
    };
    static constexpr int kColorCount = 5;
    using Colors = std::array<qint32, kColorCount>;

    /// The colours of Default, which are also the first-run settings.
    static constexpr Colors kDefaultColors = {TextConv::systemColor(15), TextConv::systemColor(18),
                                              TextConv::systemColor(5), TextConv::systemColor(8),
                                              TextConv::systemColor(5)};

    /// The dialog's entry in the table of open dialogs.
    static constexpr int kDialogIndex = 5;

    // Caption texts.
    static constexpr int kCaptionText = 240;
    static constexpr int kFrameText = 241;
    static constexpr int kFixedText = 242;
    static constexpr int kFieldText = 243;
    static constexpr int kAlternateRowsText = 244;
    static constexpr int kBackText = 245;
    static constexpr int kFontText = 246;
    static constexpr int kAlternateCheckText = 247;
    static constexpr int kOkText = 248;
    static constexpr int kDefaultText = 249;
    static constexpr int kCloseText = 250;
    // The question before changes are discarded, and its title.
    static constexpr int kDiscardQuestionText = 2010;
    static constexpr int kDiscardQuestionTitle = 2011;

    /// `activeSheetGrid` gives the grid of the active sheet window, or null
    /// when no sheet window is active (or when it is not set).
    DisplayOptions(AppState& state, RegistryStore& store, UserMessages& messages,
                   ColorPicker& picker, std::function<Grid*()> activeSheetGrid);

    /// Closes the window; set by the window. Called once per opening.
    std::function<void()> closeDialog;
    /// Called after every change that the swatches and the check box should
    /// show; set by the window.
    std::function<void()> refresh;

    /// The load handler: the preview grid and swatches from the shared
    /// colours, the check box from the shared state.
    void load();

    /// Colour button k: asks for a colour starting from swatch k.
    void colorButtonClicked(int k);
    /// The check box clicked into the state `ticked`.
    void alternateClicked(bool ticked);
    /// Default: the default colours, the check box unticked; nothing stored.
    void defaultClicked();
    /// OK: stores and closes.
    void okClicked();
    /// Close: asks before discarding changes, then closes.
    void closeClicked();
    /// The window closes from outside (going off-line): nothing is stored,
    /// nothing asked.
    void unload();

    /// The stored number of colour k as the preview shows it.
    qint32 color(int k) const { return m_colors.at(std::size_t(k)); }
    const Colors& colors() const { return m_colors; }
    /// The colour swatch k shows.
    QColor swatch(int k) const { return TextConv::colorFromStored(color(k)); }
    bool alternateTicked() const { return m_alternateTicked; }
    /// Whether the alternate colour's button and swatch are enabled.
    bool alternateEnabled() const { return m_alternateTicked; }
    bool isChanged() const { return m_changed; }
    qint32 rememberedAlternate() const { return m_rememberedAlternate; }
    bool isClosed() const { return m_closed; }
    /// The preview grid: fixed cells, ordinary cells and an alternate row.
    Grid& preview() { return m_preview; }
    const Grid& preview() const { return m_preview; }

    /// The caption of colour button k: Back or Font.
    static int buttonText(int k);

private:
    void setColor(int k, qint32 stored);
    void applyTo(Grid& grid) const;
    void store();
    void finish();
    void notify();

    AppState& m_state;
    RegistryStore& m_store;
    UserMessages& m_messages;
    ColorPicker& m_picker;
    std::function<Grid*()> m_activeSheetGrid;

    Grid m_preview;
    Colors m_colors{};
    bool m_alternateTicked = false;
    bool m_changed = false;
    qint32 m_rememberedAlternate = 0;
    bool m_closed = false;
};
