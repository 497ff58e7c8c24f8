#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <gmp.h>

/// A whole number of any size, with the arithmetic of `int`: division truncates toward zero and the remainder takes
/// the dividend's sign. Dividing by zero gives 0, so that a bad table cell cannot end the game.
class BigInt final {
public:
    BigInt() noexcept;
    template <std::signed_integral T>
    BigInt(T number) {
        mpz_init_set_si(value, number);
    }
    template <std::unsigned_integral T>
    BigInt(T number) {
        mpz_init_set_ui(value, number);
    }
    BigInt(const BigInt& other);
    BigInt(BigInt&& other) noexcept;
    BigInt& operator=(BigInt other) noexcept;
    ~BigInt();

    /// Reads an optional sign and decimal digits, with nothing but white space around them.
    static std::optional<BigInt> Parse(std::string_view text);
    /// Drops the fraction. NaN gives 0, and an infinity counts as the largest double.
    static BigInt FromDouble(double number);
    /// A negative exponent counts as 0.
    static BigInt Pow(const BigInt& base, int exponent);

    std::string ToString() const;
    /// The conversions give the type's nearest limit when the number does not fit.
    int ToInt() const;
    std::int64_t ToInt64() const;
    double ToDouble() const;

    /// -1, 0 or 1.
    int Sign() const { return mpz_sgn(value); }
    bool IsZero() const { return Sign() == 0; }
    BigInt Abs() const;
    /// The count of decimal digits, without the sign; 0 has one.
    int DigitCount() const;

    BigInt operator-() const;
    BigInt& operator+=(const BigInt& other);
    BigInt& operator-=(const BigInt& other);
    BigInt& operator*=(const BigInt& other);
    BigInt& operator/=(const BigInt& other);
    BigInt& operator%=(const BigInt& other);

    friend BigInt operator+(BigInt a, const BigInt& b) { return std::move(a += b); }
    friend BigInt operator-(BigInt a, const BigInt& b) { return std::move(a -= b); }
    friend BigInt operator*(BigInt a, const BigInt& b) { return std::move(a *= b); }
    friend BigInt operator/(BigInt a, const BigInt& b) { return std::move(a /= b); }
    friend BigInt operator%(BigInt a, const BigInt& b) { return std::move(a %= b); }
    friend bool operator==(const BigInt& a, const BigInt& b) { return mpz_cmp(a.value, b.value) == 0; }
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
        return mpz_cmp(a.value, b.value) <=> 0;
    }
    friend std::ostream& operator<<(std::ostream& stream, const BigInt& number);

private:
    mpz_t value;
};

template <>
struct fmt::formatter<BigInt> : formatter<std::string_view> {
    template <class Context>
    auto format(const BigInt& number, Context& context) const {
        return formatter<std::string_view>::format(number.ToString(), context);
    }
};
