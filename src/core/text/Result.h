#pragma once

#include <QString>

#include <utility>
#include <variant>

// Why something could not be done, in the words the user is shown.
struct Failure {
    QString text;
};

// A value, or the failure that kept it from being made. Every folder of the core reports a
// failure this way, so that it travels up as it is until something shows it.
template <typename T> class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : m_state(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return std::get<0>(m_state); }
    T& value() & { return std::get<0>(m_state); }
    T&& value() && { return std::get<0>(std::move(m_state)); }
    // Empty when the value was made.
    const QString& error() const {
        static const QString none;
        const Failure* failure = std::get_if<1>(&m_state);
        return failure ? failure->text : none;
    }

private:
    std::variant<T, Failure> m_state;
};

// Done, or the failure that kept it from being done.
template <> class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : m_failure(std::move(failure)), m_failed(true) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    // Empty when it was done.
    const QString& error() const { return m_failure.text; }

private:
    Failure m_failure;
    bool m_failed = false;
};
