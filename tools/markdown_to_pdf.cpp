// SPDX-License-Identifier: GPL-3.0-or-later
// markdown_to_pdf TITLE INPUT.md OUTPUT.pdf
// Renders a Markdown text (GitHub dialect: tables included) into an A4 PDF with Qt's document
// layout and PDF writer; every top-level heading after the first starts a new page. Runs at
// build time under the offscreen platform, so it needs no display.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <cstdio>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "markdown_to_pdf: %s\n", qPrintable(message));
    return 1;
}

// Chapters (level-1 headings) begin on a page of their own.
void breakBeforeChapters(QTextDocument& document) {
    bool first = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 1) continue;
        if (!first) {
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(format);
        }
        first = false;
    }
}

// Tables get thin ruled cells so that the operator and function tables stay readable.
void ruleTables(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextTable* table = QTextCursor(block).currentTable();
        if (!table || table->format().border() > 0) continue;
        QTextTableFormat format = table->format();
        format.setBorder(0.5);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        format.setCellPadding(3);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        table->setFormat(format);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 4) return fail("usage: markdown_to_pdf TITLE INPUT.md OUTPUT.pdf");

    QFile input(args[2]);
    if (!input.open(QIODevice::ReadOnly)) return fail("cannot read " + args[2]);
    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    // Pictures are named relative to the Markdown file.
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(args[2]).absolutePath() + QLatin1Char('/')));
    document.setMarkdown(QString::fromUtf8(input.readAll()), QTextDocument::MarkdownDialectGitHub);
    breakBeforeChapters(document);
    ruleTables(document);

    QPdfWriter writer(args[3]);
    writer.setTitle(args[1]);
    writer.setCreator(QStringLiteral("Vantilo"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter));
    document.print(&writer);
    if (!QFile::exists(args[3])) return fail("cannot write " + args[3]);
    return 0;
}
