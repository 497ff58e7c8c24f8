/*
 * Wraps a GMP integer so that it is freed by its owner and behaves as a plain value. Every
 * constructor initialises the number, and moving and assigning swap the contents, so each object
 * always holds something that can be cleared. Cases that GMP leaves undefined or answers by
 * trapping, such as a zero divisor or an infinite double, are caught here before the call.
 */
#include "engine/core/big_int.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>

#include "engine/core/text.h"

namespace {

constexpr int decimal = 10;
constexpr double largestDouble = std::numeric_limits<double>::max();

template <class T>
T LimitOfSign(int sign) {
    // For a double, min() would be the smallest positive number, hence lowest().
    return sign < 0 ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
}

} // namespace

BigInt::BigInt() noexcept {
    mpz_init(value);
}

BigInt::BigInt(const BigInt& other) {
    mpz_init_set(value, other.value);
}

// Starting from 0 leaves the moved-from number a valid 0.
BigInt::BigInt(BigInt&& other) noexcept : BigInt() {
    mpz_swap(value, other.value);
}

// The argument is already a copy or a moved value, so assigning a number to itself works, and the
// old contents are freed with the argument.
BigInt& BigInt::operator=(BigInt other) noexcept {
    mpz_swap(value, other.value);
    return *this;
}

BigInt::~BigInt() {
    mpz_clear(value);
}

std::optional<BigInt> BigInt::Parse(std::string_view text) {
    std::string digits = text::Trim(text);
    const bool negative = digits.starts_with('-');
    // GMP does not accept a leading plus, so either sign is taken off here and a minus is put back
    // by negating.
    if (negative || digits.starts_with('+')) digits.erase(0, 1);
    if (!text::IsDigits(digits)) return std::nullopt;
    BigInt number;
    mpz_set_str(number.value, digits.c_str(), decimal);
    return negative ? -number : number;
}

BigInt BigInt::FromDouble(double number) {
    BigInt whole;
    // GMP cannot convert NaN or an infinity. NaN is left out before the clamp, which would not
    // change it.
    if (!std::isnan(number)) mpz_set_d(whole.value, std::clamp(number, -largestDouble, largestDouble));
    return whole;
}

BigInt BigInt::Pow(const BigInt& base, int exponent) {
    BigInt power;
    mpz_pow_ui(power.value, base.value, std::max(exponent, 0));
    return power;
}

std::string BigInt::ToString() const {
    constexpr std::size_t signAndTerminator = 2;
    // GMP's size counts neither the sign nor the terminator, and may be one too many. For -12 that
    // makes room for at least four characters, of which three are kept.
    std::string digits(mpz_sizeinbase(value, decimal) + signAndTerminator, '\0');
    mpz_get_str(digits.data(), decimal, value);
    digits.resize(std::strlen(digits.c_str()));
    return digits;
}

int BigInt::ToInt() const {
    return mpz_fits_sint_p(value) ? static_cast<int>(mpz_get_si(value)) : LimitOfSign<int>(Sign());
}

std::int64_t BigInt::ToInt64() const {
    return mpz_fits_slong_p(value) ? mpz_get_si(value) : LimitOfSign<std::int64_t>(Sign());
}

double BigInt::ToDouble() const {
    return mpz_cmpabs_d(value, largestDouble) <= 0 ? mpz_get_d(value) : LimitOfSign<double>(Sign());
}

BigInt BigInt::Abs() const {
    return Sign() < 0 ? -*this : *this;
}

int BigInt::DigitCount() const {
    // GMP's estimate is exact or one too many.
    const int estimate = static_cast<int>(mpz_sizeinbase(value, decimal));
    // If the estimate for 999 is 4, then 999 is below 10^3 and the answer is 3. An estimate of 1
    // needs no check, which also covers 0.
    return estimate > 1 && mpz_cmpabs(value, Pow(decimal, estimate - 1).value) < 0 ? estimate - 1 : estimate;
}

BigInt BigInt::operator-() const {
    BigInt negated;
    mpz_neg(negated.value, value);
    return negated;
}

BigInt& BigInt::operator+=(const BigInt& other) {
    mpz_add(value, value, other.value);
    return *this;
}

BigInt& BigInt::operator-=(const BigInt& other) {
    mpz_sub(value, value, other.value);
    return *this;
}

BigInt& BigInt::operator*=(const BigInt& other) {
    mpz_mul(value, value, other.value);
    return *this;
}

BigInt& BigInt::operator/=(const BigInt& other) {
    // GMP would raise a fatal error on a zero divisor.
    if (other.IsZero()) return *this = 0;
    mpz_tdiv_q(value, value, other.value);
    return *this;
}

BigInt& BigInt::operator%=(const BigInt& other) {
    if (other.IsZero()) return *this = 0;
    mpz_tdiv_r(value, value, other.value);
    return *this;
}

std::ostream& operator<<(std::ostream& stream, const BigInt& number) {
    return stream << number.ToString();
}
