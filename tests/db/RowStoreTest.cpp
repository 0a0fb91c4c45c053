#include "support/QtPrinters.h"

#include "platform/db/RowStore.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using platform::db::FieldType;
using platform::db::RowStore;
using platform::db::Variant;

namespace {

// A column's values, stored row after row and read back: each must come back as it went in,
// of the same kind, whatever the column keeps them as.
struct ColumnCase
{
    const char *name;
    FieldType type;
    std::vector<Variant> values;
};

void PrintTo(const ColumnCase &c, std::ostream *out)
{
    *out << c.name;
}

class RowStoreColumnTest : public ::testing::TestWithParam<ColumnCase>
{
};

void expectSameValue(const Variant &stored, const Variant &expected, int row)
{
    EXPECT_EQ(stored.type(), expected.type()) << "row " << row;
    EXPECT_EQ(stored, expected) << "row " << row;
    if (expected.type() == Variant::Type::Date)
        EXPECT_EQ(stored.toDateTime().timeSpec(), expected.toDateTime().timeSpec()) << "row " << row;
}

TEST_P(RowStoreColumnTest, GivesBackEachValueAsStored)
{
    RowStore store;
    store.reset({GetParam().type});
    for (const Variant &value : GetParam().values) {
        std::vector<Variant> row{value};
        store.append(row);
    }
    store.shrinkToFit();
    ASSERT_EQ(store.rowCount(), int(GetParam().values.size()));
    for (int row = 0; row < store.rowCount(); ++row)
        expectSameValue(store.value(row, 0), GetParam().values[std::size_t(row)], row);
}

std::vector<Variant> manyDistinctTexts()
{
    // More distinct values than the column's table of recent ones has slots: collisions
    // must never hand back another row's value.
    std::vector<Variant> values;
    for (int i = 0; i < 5000; ++i)
        values.push_back(Variant::fromUString(QStringLiteral("título %1").arg(i % 3000)));
    return values;
}

const QDateTime Midday(QDate(2026, 3, 31), QTime(12, 0));

INSTANTIATE_TEST_SUITE_P(
    Kinds, RowStoreColumnTest,
    ::testing::Values(
        ColumnCase{"numbers and NULLs", FieldType::Float,
                   {Variant::fromDouble(0.1), Variant::null(), Variant::fromDouble(-0.0),
                    Variant::fromDouble(1e300), Variant::fromDouble(12)}},
        ColumnCase{"a number column given other kinds by an edit keeps them exactly",
                   FieldType::Float,
                   {Variant::fromDouble(2.5), Variant::fromInteger(7),
                    Variant::fromUString(QStringLiteral("x")), Variant::null(),
                    Variant::fromDouble(2.5)}},
        ColumnCase{"repeated and distinct texts", FieldType::String,
                   {Variant::fromUString(QStringLiteral("Fornecedor A")), Variant::null(),
                    Variant::fromUString(QStringLiteral("Fornecedor A")),
                    Variant::fromString(QStringLiteral("Fornecedor A")),
                    Variant::fromUString(QStringLiteral("Fornecedor B"))}},
        ColumnCase{"more distinct texts than recent slots", FieldType::String,
                   manyDistinctTexts()},
        ColumnCase{"dates, the same instant in two time specs kept apart", FieldType::DateTime,
                   {Variant::fromDate(Midday), Variant::fromDate(Midday.toUTC()),
                    Variant::fromDate(Midday), Variant::null(),
                    Variant::fromDate(QDateTime(QDate(2026, 3, 31), QTime(0, 0)))}},
        ColumnCase{"blobs", FieldType::Blob,
                   {Variant::fromBlob(QByteArray("\x00\x01", 2)), Variant::null(),
                    Variant::fromBlob(QByteArray("\x00\x01", 2)),
                    Variant::fromBlob(QByteArray("z"))}}),
    [](const testing::TestParamInfo<ColumnCase> &info) {
        std::string name;
        for (const char *c = info.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(RowStoreTest, AReplacedRowChangesThatRowOnly)
{
    RowStore store;
    store.reset({FieldType::Float, FieldType::String});
    for (int i = 0; i < 3; ++i) {
        std::vector<Variant> row{Variant::fromDouble(i), Variant::fromUString(QStringLiteral("igual"))};
        store.append(row);
    }
    store.replace(1, {Variant::fromCurrency(9.5), Variant::fromUString(QStringLiteral("outro"))});
    EXPECT_EQ(store.row(0), (std::vector<Variant>{Variant::fromDouble(0),
                                                  Variant::fromUString(QStringLiteral("igual"))}));
    EXPECT_EQ(store.row(1), (std::vector<Variant>{Variant::fromCurrency(9.5),
                                                  Variant::fromUString(QStringLiteral("outro"))}));
    EXPECT_EQ(store.row(2), (std::vector<Variant>{Variant::fromDouble(2),
                                                  Variant::fromUString(QStringLiteral("igual"))}));
}

TEST(RowStoreTest, ARowOutsideTheStoreIsAnError)
{
    RowStore store;
    store.reset({FieldType::Float});
    EXPECT_THROW(store.value(0, 0), std::out_of_range);
}

} // namespace
