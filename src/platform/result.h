#pragma once

#include <QString>

namespace zarvel {

// The outcome of an operation that can fail, as every layer reports it:
// success, or the reason it failed (a sentence for the user) with the file
// it concerned, if any.
struct Result {
    bool ok = true;
    QString path;   // the file the operation concerned, when there is one
    QString reason; // why it failed, for the user

    explicit operator bool() const { return ok; }
    static Result Success() { return {}; }
    static Result Failure(const QString& path, const QString& reason) {
        return {false, path, reason};
    }
    // A failure that concerns no file: a refused text, a refused choice.
    static Result Refusal(const QString& reason) { return {false, {}, reason}; }
};

} // namespace zarvel
