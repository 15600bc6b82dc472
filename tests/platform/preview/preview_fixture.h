#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include "platform/preview/page_geometry.h"
#include "platform/preview/preview_doc.h"

// The header and footer every preview window of the program sets up.
inline const QString kHeader = QStringLiteral("MMC 104 Station Name|| Tenant 1");
inline const QString kFooter = QStringLiteral("05-Mar-05|| Page %d ");

// A fixed-width report line: station number right-aligned in 4, a name
// padded to 15, then a value; the names differ in length so only the padding
// keeps the columns straight.
inline QString reportLine(int n)
{
    static const QStringList names = {QStringLiteral("A"), QStringLiteral("Reception desk"),
                                      QString(), QStringLiteral("Lab  2")};
    return QStringLiteral("(%1) %2RP1:%3   X")
        .arg(n, 4)
        .arg(names.at(n % names.size()), -15)
        .arg(n % 100, 2, 10, QLatin1Char('0'));
}

// A started and ended document of `count` report lines.
inline void writeReport(preview::PreviewDoc& doc, int count)
{
    doc.setHeader(kHeader);
    doc.setFooter(kFooter);
    doc.startDoc();
    for (int i = 1; i <= count; ++i)
        doc.addParagraph(reportLine(i));
    doc.endDoc();
}

// pdftotext options that keep the document's columns: laid out on the grid
// of the lines' fixed pitch, so each blank drawn comes back as one blank.
inline QStringList fixedPitchLayout()
{
    const qreal pitch = preview::PointMetrics(preview::lineFont()).width(QStringLiteral("x"));
    return {QStringLiteral("-layout"), QStringLiteral("-fixed"), QString::number(pitch)};
}

// The text of a PDF as pdftotext reads it, one entry per page.
inline QStringList pdfPages(const QString& path, const QStringList& options = {})
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        qFatal("pdftotext is missing: run scripts/install-deps");
    QProcess process;
    process.start(tool, QStringList(options) << path << QStringLiteral("-"));
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("pdftotext failed: %s", process.readAllStandardError().constData());
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    // pdftotext ends every page with a form feed, leaving an empty tail.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}
