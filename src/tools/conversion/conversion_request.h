#pragma once

#include <array>
#include <functional>
#include <system_error>

#include <QList>
#include <QString>
#include <QVariant>

/// Where one card of the source's cabinet 0, slots 8 to 11, goes in the
/// target; 255 in the cabinet or slot places it nowhere.
struct CardMove
{
    int card_id = 255;
    int target_cabinet = 255;
    int target_slot = 255;

    friend bool operator==(const CardMove&, const CardMove&) = default;
};

/// What the conversion dialog hands the driver: the source file as its
/// passcode check read it, and the target chosen.
struct ConversionRequest
{
    QString SourcePath;
    int SourceKind = 0;
    int SourceCountry = 0;
    QString SourceCountryName;
    QString SourcePasscode;
    int TargetKind = 0;
    QString TargetPath;
    /// Source cabinet 0, slots 8 + r.
    std::array<CardMove, 4> CardMoves{};
};

/// Why a value or a table did not reach the target.
enum class NotCarriedCause
{
    TextTooLong,
    NumericOverflow,
    TypeMismatch,
    NoSuchField,
    NoSuchTable,
    /// A row of a port the target kind has no place for (key labels).
    NoSuchPort,
};

/// One value, or one whole table, the target did not take. The field keeps
/// the target's default and its row is stored all the same; for a table the
/// target lacks, `row` is 0, `field` empty and `value` the source's row count.
struct NotCarried
{
    int mmc = 0;
    /// The row's position in the source table, from 1.
    int row = 0;
    QString field;
    QVariant value;
    NotCarriedCause cause = NotCarriedCause::TypeMismatch;
};

/// What a finished conversion leaves for the dialog to list.
struct ConversionOutcome
{
    QList<NotCarried> notCarried;
};

/// Failures of the conversion that are not a file's (those are FilesErrc).
enum class ConversionErrc
{
    TargetIsSource = 1,
    NoConversion,
    CheckListFailed,
    /// The sheet information marks port fields a table does not have, or
    /// a field that cannot hold the target's ports.
    PortFieldsDoNotFit,
    /// The card of slot 8 was to go to a place with fewer ports than it has.
    CardDoesNotFit,
};
const std::error_category& conversionCategory();
inline std::error_code make_error_code(ConversionErrc e)
{
    return {static_cast<int>(e), conversionCategory()};
}
template <> struct std::is_error_code_enum<ConversionErrc> : std::true_type
{};

/// The conversion's sign of progress: `value` of `maximum` steps done.
using ConversionProgress = std::function<void(int value, int maximum)>;
