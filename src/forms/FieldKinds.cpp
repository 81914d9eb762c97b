/*
 * Builds the CardField descriptions that cards share. Every factory ends in withRule, which fills
 * in the name, the caption, the share and a FieldRule; the factories differ only in which rule
 * members they set: the key filter, the rewrite on key release, the rewrite on leaving, the number
 * rewrite on leaving, decimals and dropSpaces. Combo and check kinds start from a plain text field
 * and then change its kind, so they keep its empty rule unless one is copied in, as codeChoice
 * does.
 */
#include "forms/FieldKinds.h"

#include "archive/Lists.h"

namespace kind {

namespace {

// The one place a CardField is assembled, so any field member a factory does not set keeps its
// default from CardField.
CardField withRule(const char* name, const char* caption, int share, FieldRule rule)
{
    CardField f;
    f.name = name;
    f.caption = caption;
    f.share = share;
    f.rule = rule;
    return f;
}

} // namespace

CardField text(const char* name, const char* caption, int share)
{
    // An empty rule: no key filter and no rewrite at any time.
    return withRule(name, caption, share, {});
}

CardField upper(const char* name, const char* caption, int share)
{
    return withRule(name, caption, share, {.onKeyRelease = FieldRule::Upper});
}

CardField trimmedUpper(const char* name, const char* caption, int share)
{
    return withRule(name, caption, share, {.onKeyRelease = FieldRule::TrimUpper});
}

CardField trimmed(const char* name, const char* caption, int share)
{
    // Trimming runs both on key release and on leaving, so a value put in without typing is
    // trimmed too.
    return withRule(name, caption, share,
                    {.onKeyRelease = FieldRule::Trim, .onLeave = FieldRule::Trim});
}

CardField digits(const char* name, const char* caption, int share)
{
    return withRule(name, caption, share, {.keys = FieldRule::Digits});
}

CardField digitsOrZero(const char* name, const char* caption, int share)
{
    // Digits are filtered while typing; the number rewrite on leaving is what turns a non-digit
    // value into "0".
    return withRule(name, caption, share,
                    {.keys = FieldRule::Digits, .onLeaveNumber = FieldRule::DigitsOrZero});
}

CardField code(const char* name, const char* caption, int share)
{
    return withRule(name, caption, share,
                    {.onKeyRelease = FieldRule::TrimUpper, .onLeave = FieldRule::TrimUpper});
}

CardField cardNumber(const char* name, const char* caption, int share)
{
    // Same key filter as digits; dropSpaces is the only difference.
    return withRule(name, caption, share, {.keys = FieldRule::Digits, .dropSpaces = true});
}

CardField iban(const char* name, const char* caption, int share)
{
    return withRule(name, caption, share,
                    {.onKeyRelease = FieldRule::TrimUpper, .dropSpaces = true});
}

CardField whole(const char* name, const char* caption, int share)
{
    return withRule(name, caption, share,
                    {.keys = FieldRule::Digits, .onLeaveNumber = FieldRule::Whole});
}

CardField amount(const char* name, const char* caption, int decimals, int share)
{
    // The comma is the only non-digit key let through, and decimals is handed to the Amount
    // rewrite on leaving.
    return withRule(name, caption, share,
                    {.keys = FieldRule::DigitsAndComma,
                     .onLeaveNumber = FieldRule::Amount,
                     .decimals = decimals});
}

CardField choice(const char* name, const char* caption, const QStringList& items, int share)
{
    // Starts from text, so a choice field has an empty rule and its share, and only kind and items
    // change.
    CardField f = text(name, caption, share);
    f.kind = CardField::Combo;
    f.items = items;
    return f;
}

CardField codeChoice(const char* name, const char* caption, const QStringList& items, int share)
{
    CardField f = choice(name, caption, items, share);
    // Only the rule of a throwaway code field is taken, so its default share does not matter and
    // this field keeps the share passed in.
    f.rule = code(name, caption).rule;
    return f;
}

CardField province(const char* name, const char* caption)
{
    // Share 0, as the header gives province no share parameter.
    return codeChoice(name, caption, provinceList(), 0);
}

CardField vehicleType(const char* name, const char* caption, int share)
{
    return choice(name, caption, vehicleTypeList(), share);
}

CardField fuel(const char* name, const char* caption, int share)
{
    return choice(name, caption, fuelList(), share);
}

CardField check(const char* name, const char* caption, const char* hint)
{
    // Built as text with share 0 and then switched to a check, so the hint is the only extra
    // member it carries.
    CardField f = text(name, caption, 0);
    f.kind = CardField::Check;
    f.hint = hint;
    return f;
}

} // namespace kind
