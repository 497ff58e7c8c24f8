/*
 * Writes an amount by cutting its decimal digits where the unit table says; floats under 1000 are
 * formatted directly.
 */
#include "foundation/numbers/num_string_converter.h"

#include "engine/core/number_text.h"
#include "foundation/numbers/num_unit_master.h"

std::string NumStringConverter::NumConvertToDispString(float number) {
    constexpr float smallestWithoutDecimal = 1000;
    if (number < smallestWithoutDecimal) return FixedText(number, 1);
    return NumConvertToDispString2(BigInt::FromDouble(number));
}

std::string NumStringConverter::NumConvertToDispString2(const BigInt& number) {
    // The sign is set aside because the table goes by the length of the text, where a minus would
    // count as a digit.
    if (number.Sign() < 0) return "-" + NumConvertToDispString2(-number);
    const std::string digits = number.ToString();
    const NumUnitData data = NumUnitMasterManager::Instance().GetNumUnitData2(digits);
    std::string text = digits.substr(0, data.topCharaNum);
    // "12345" with two digits on each side and the unit "K" becomes "12.34K".
    if (data.underCharaNum > 0) text.append(".").append(digits, data.topCharaNum, data.underCharaNum);
    return text.append(data.unit);
}
