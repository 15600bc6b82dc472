#pragma once

// How the program and its .xls reader, a process of its own, talk. The
// program runs it as
//   varnik_xls_reader <path> <sheet> <top> <left> <height> <width> <memory> <kept>
// (sheet -1: the names only; memory: the bytes it may take; kept: the bytes
// the range's texts may take). On success it writes to its output, as a
// QDataStream, the sheet names (QStringList) and, for a sheet, the rows of
// the range (QList<QStringList>), and exits 0.

namespace workbook::xls_reader {

inline constexpr char kProgram[] = "varnik_xls_reader";
/// The library refused the file: the output holds its code.
inline constexpr int kDamaged = 2;
inline constexpr int kNoSuchSheet = 3;
inline constexpr int kOutOfMemory = 4;
/// The range's texts take more than they may.
inline constexpr int kTooLarge = 5;
/// Tests set it to "abort" or "hang" to make the reader fail as a faulty
/// library would.
inline constexpr char kFaultVariable[] = "VARNIK_XLS_READER_FAULT";

} // namespace workbook::xls_reader
