#pragma once
// How a run, a save or a printout answers: either it worked, or it did not
// and says why in the words the user is shown. Callers pass the reason on
// instead of making up their own.

#include <QString>
#include <optional>
#include <utility>

namespace quenlo::data {

struct Outcome {
    bool ok = true;
    QString reason;  // empty when ok

    static Outcome success() { return {}; }
    static Outcome failure(QString why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

// A value, or the reason there is none.
template <typename T>
class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    static Result failure(QString why) {
        Result r;
        r.reason_ = std::move(why);
        return r;
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& operator*() const { return *value_; }
    T& operator*() { return *value_; }
    const T* operator->() const { return &*value_; }
    T* operator->() { return &*value_; }
    const QString& reason() const { return reason_; }
    Outcome outcome() const { return {ok(), reason_}; }

private:
    Result() = default;
    std::optional<T> value_;
    QString reason_;
};

}  // namespace quenlo::data
