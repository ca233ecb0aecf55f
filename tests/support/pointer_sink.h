#pragma once
// The pointer the application shows over its windows, and a sink that notes
// it as each document is handed over: a printout is built under the busy one.

#include "documents/document_sink.h"

#include <QCursor>
#include <QGuiApplication>
#include <optional>
#include <vector>

namespace quenlo::testing {

// The shape set over every window, none when the windows show their own.
inline std::optional<Qt::CursorShape> overridePointer() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? std::optional<Qt::CursorShape>(cursor->shape()) : std::nullopt;
}

class PointerRecordingSink : public documents::RecordingDocumentSink {
public:
    documents::DeliveryResult receive(const documents::FinishedDocument& document) override {
        pointers.push_back(overridePointer());
        return RecordingDocumentSink::receive(document);
    }
    std::vector<std::optional<Qt::CursorShape>> pointers;  // one a document received, refused ones too
};

}  // namespace quenlo::testing
