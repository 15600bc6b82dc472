#pragma once

#include <QString>

#include "platform/grid/grid.h"

struct SheetContext;

/// The list of ports whose station numbers clash with a number typed into
/// the numbering plan sheet (frmDuplicate) as a model. The check of the
/// numbering plan fills it (beginList, addPort) and shows it through a
/// DuplicateLister when it is not empty; the user either overwrites (the
/// listed ports lose their numbers in that tenant, and the typed number
/// stays accepted) or cancels (the edit is refused). It works on the
/// numbering plan in memory (gPortArray), never on the file.
///
/// Closing the window other than by OverWrite (its title bar, Escape) is a
/// Cancel: the clashing numbers must not be kept beside the typed one.
class DuplicateList
{
public:
    static constexpr int kCaptionText = 230;
    static constexpr int kInfoText = 231;
    static constexpr int kQuestionText = 232;
    static constexpr int kOverWriteText = 233;
    static constexpr int kCancelText = 144;
    static constexpr int kPortHeaderText = 8382;
    static constexpr int kDescriptionHeaderText = 9001;
    static constexpr int kTenantHeaderText = 8000;
    /// What a port without a device is described as: its number is kept
    /// for the card that may come back.
    static constexpr int kNoCardText = 9014;

    /// Lays the list out (the window's load).
    explicit DuplicateList(SheetContext& context);

    /// The clashing ports: the port number, its description and its number
    /// in the tenant, below one header row.
    Grid grdData;

    QString caption() const;

    /// Empties the list and names the tenant (1 or 2) whose numbers clash in
    /// the header of the number column.
    void beginList(int tenant);
    /// Appends a clashing port with its number in that tenant.
    void addPort(int port, const QString& number);
    /// Number of ports listed.
    int count() const;

    /// Writes the description of each listed port (each time the window
    /// becomes active).
    void Form_Activate();
    /// OverWrite: the listed ports lose their numbers in the tenant named in
    /// the header; the edit stays accepted.
    void cmdSave_Click();
    /// Cancel, and any other closing of the window: the edit is refused.
    void cmdCancel_Click();

private:
    QString describe(int port);

    SheetContext& m_context;
};

/// Shows the duplicate list. The program's lister shows the modal window;
/// tests answer for the user.
class DuplicateLister
{
public:
    virtual ~DuplicateLister() = default;
    /// Shows `list` modally until OverWrite, Cancel or a close ends it.
    virtual void show(DuplicateList& list) = 0;
};
