#pragma once

class QMenuBar;
class QWidget;
namespace preview {
class PreviewDoc;
class PreviewWidget;
} // namespace preview

/// The body of the print preview and the report window: the menu bar above
/// the preview of `doc`, the window at its design size (12225 by 9180
/// twips).
preview::PreviewWidget* layOutPreviewWindow(QWidget& window, QMenuBar* menuBar,
                                            const preview::PreviewDoc& doc);
