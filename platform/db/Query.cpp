#include "platform/db/Query.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/RowSource.h"
#include "platform/db/oracle/Translator.h"
#include "platform/db/session/Session.h"

namespace platform::db {

namespace {

std::string canonicalOf(const QDateTime &dateTime)
{
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    return values::toCanonical({ d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() });
}

// What the engine receives for a parameter: its data type decides the Oracle type, also for
// a NULL, so that "empresa" bound as a number compares as a number.
values::Value engineValueOf(const Param &param)
{
    const Variant &value = param.value();
    switch (param.dataType()) {
    case FieldType::Float:
    case FieldType::Integer:
    case FieldType::Boolean:
        return value.isNull() ? values::Value::null(oracle::DataType::Number)
                              : values::Value::fromNumber(value.toDouble());
    case FieldType::Date:
    case FieldType::DateTime:
        return value.isNull() || !value.toDateTime().isValid()
            ? values::Value::null(oracle::DataType::Date)
            : values::Value::fromDate(canonicalOf(value.toDateTime()));
    case FieldType::Blob: {
        const QByteArray bytes = value.toBytes();
        return value.isNull() ? values::Value::null(oracle::DataType::Blob)
                              : values::Value::fromBlob({ bytes.begin(), bytes.end() });
    }
    case FieldType::String:
        return value.isNull() ? values::Value::null(oracle::DataType::Varchar2)
                              : values::Value::fromText(value.toString().toStdString());
    case FieldType::Unknown:
        break;
    }
    return values::Value::null();
}

session::Binds bindsOf(const Params &params)
{
    session::Binds binds;
    binds.reserve(std::size_t(params.count()));
    for (int i = 0; i < params.count(); ++i)
        binds.push_back({ params.at(i).name().toStdString(), engineValueOf(params.at(i)) });
    return binds;
}

} // namespace

Query::Query(QObject *parent)
    : QObject(parent)
    , m_databaseName(QStringLiteral("Data_Base"))
    , m_sql([this] { sqlChanged(); })
{
}

Query::~Query()
{
    if (m_openOn)
        m_openOn->detach(this);
}

void Query::setDatabaseName(const QString &alias)
{
    close();
    m_databaseName = alias;
}

Database &Query::database() const
{
    return DatabaseRegistry::get(m_databaseName);
}

void Query::sqlChanged()
{
    close();
    QStringList names;
    for (const std::string &name : oracle::bindNames(m_sql.text().toStdString()))
        names.append(QString::fromStdString(name));
    m_params.rebuild(names);
}

void Query::open()
{
    if (isActive())
        return;
    if (beforeOpen)
        beforeOpen(*this);
    Database &db = database();
    session::Session &session = db.session();
    auto cursor = session.execute(m_sql.text().toStdString(), bindsOf(m_params));
    if (cursor->columns().empty())
        throw DatabaseError("The statement returned no result set");
    m_source = std::make_unique<RowSource>(std::move(cursor));
    m_fields.clear();
    std::vector<FieldType> columnTypes;
    int index = 0;
    for (const RowSource::Column &column : m_source->columns()) {
        m_fields.emplace_back(*this, index++, column.name, column.type);
        columnTypes.push_back(column.type);
    }
    m_rows.reset(m_uniDirectional ? std::vector<FieldType> {} : columnTypes);
    m_fetched = 0;
    m_state = State::Browse;
    m_openOn = &db;
    db.attach(this);
    try {
        fetchRow();
        m_current = m_fetched == 0 ? -1 : 0;
        m_eof = m_fetched == 0;
        m_bof = true;
        if (afterOpen)
            afterOpen(*this);
    } catch (...) {
        close();
        throw;
    }
    emit opened();
    emit currentRowChanged(m_current);
}

void Query::close()
{
    if (!isActive())
        return;
    m_source.reset();
    m_rows.clear();
    m_fetchedRow.clear();
    m_fetched = 0;
    m_fields.clear();
    m_editBuffer.clear();
    m_current = -1;
    m_eof = m_bof = true;
    m_state = State::Inactive;
    if (m_openOn) {
        m_openOn->detach(this);
        m_openOn = nullptr;
    }
    emit closed();
}

void Query::execSQL()
{
    close();
    session::Session &session = database().session();
    m_execution.reset();
    m_execution = session.execute(m_sql.text().toStdString(), bindsOf(m_params));
}

std::int64_t Query::rowsAffected() const
{
    return m_execution ? m_execution->rowsAffected() : 0;
}

void Query::setUniDirectional(bool on)
{
    close();
    m_uniDirectional = on;
}

// Moving back, or reading a row already dropped, on a query that keeps only its current row.
void Query::refuseGoingBack(int row) const
{
    if (m_uniDirectional && row < m_fetched - 1)
        throw DatabaseError("Operation not allowed on a unidirectional dataset");
}

bool Query::fetchRow()
{
    if (!m_source)
        return false;
    // A unidirectional query's next row takes the place of the current one and its edits.
    if (m_uniDirectional && m_state == State::Edit)
        post();
    if (!m_source->fetch(m_fetchedRow)) {
        m_source.reset(); // the whole result is here now
        m_rows.shrinkToFit();
        return false;
    }
    if (!m_uniDirectional)
        m_rows.append(m_fetchedRow);
    ++m_fetched;
    return true;
}

int Query::fetchMore(int count)
{
    int fetched = 0;
    while (fetched < count && fetchRow())
        ++fetched;
    return fetched;
}

void Query::moveTo(int row)
{
    if (m_state == State::Edit)
        post();
    m_current = row;
    emit currentRowChanged(row);
}

void Query::first()
{
    refuseGoingBack(0);
    m_bof = true;
    m_eof = m_fetched == 0;
    if (m_fetched > 0)
        moveTo(0);
}

void Query::next()
{
    if (!isActive())
        return;
    m_bof = false;
    if (m_current + 1 < m_fetched || fetchRow())
        moveTo(m_current + 1);
    else
        m_eof = true;
}

void Query::prior()
{
    if (!isActive())
        return;
    if (m_current > 0)
        refuseGoingBack(m_current - 1);
    m_eof = false;
    if (m_current > 0)
        moveTo(m_current - 1);
    else
        m_bof = true;
}

void Query::last()
{
    while (fetchRow()) { }
    m_eof = true;
    m_bof = m_fetched == 0;
    if (m_fetched > 0)
        moveTo(m_fetched - 1);
}

int Query::recNo() const
{
    return m_current + 1;
}

int Query::recordCount()
{
    if (m_uniDirectional) // counting would read past the current row and drop it
        throw DatabaseError("Operation not allowed on a unidirectional dataset");
    while (fetchRow()) { }
    return m_fetched;
}

bool Query::isEmpty()
{
    return m_fetched == 0 && !fetchRow();
}

Field &Query::field(int index)
{
    if (index < 0 || index >= fieldCount())
        throw DatabaseError("List index out of bounds (" + std::to_string(index) + ")");
    return m_fields[std::size_t(index)];
}

Field *Query::findField(const QString &name)
{
    for (Field &f : m_fields)
        if (f.fieldName().compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

Field &Query::fieldByName(const QString &name)
{
    if (Field *f = findField(name))
        return *f;
    throw DatabaseError("Field '" + name.toStdString() + "' not found");
}

std::vector<Field *> Query::fields()
{
    std::vector<Field *> all;
    for (Field &f : m_fields)
        all.push_back(&f);
    return all;
}

void Query::edit()
{
    if (m_state == State::Edit)
        return;
    if (!m_cachedUpdates)
        throw DatabaseError("Cannot modify a read-only dataset");
    if (m_current < 0)
        throw DatabaseError("Cannot perform this operation on an empty dataset");
    m_editBuffer = m_uniDirectional ? m_fetchedRow : m_rows.row(m_current);
    m_state = State::Edit;
}

void Query::post()
{
    if (m_state != State::Edit)
        return;
    if (m_uniDirectional)
        m_fetchedRow = std::move(m_editBuffer);
    else
        m_rows.replace(m_current, m_editBuffer);
    m_editBuffer.clear();
    m_state = State::Browse;
    emit rowChanged(m_current);
}

void Query::cancel()
{
    if (m_state != State::Edit)
        return;
    m_editBuffer.clear();
    m_state = State::Browse;
}

Variant Query::rowValue(int row, int column) const
{
    if (row == m_current && m_state == State::Edit)
        return m_editBuffer.at(std::size_t(column));
    if (!m_uniDirectional)
        return m_rows.value(row, column);
    refuseGoingBack(row);
    if (row != m_fetched - 1)
        throw std::out_of_range("Query: row " + std::to_string(row) + " not read yet");
    return m_fetchedRow.at(std::size_t(column));
}

void Query::setCurrentRow(int row)
{
    if (row < 0)
        return;
    refuseGoingBack(row);
    while (row >= m_fetched && fetchRow()) { }
    if (row >= m_fetched || row == m_current)
        return;
    m_bof = row == 0;
    m_eof = false;
    moveTo(row);
}

Variant Query::currentValue(int column) const
{
    if (m_current < 0)
        return Variant::null();
    return rowValue(m_current, column);
}

void Query::setCurrentValue(int column, const Variant &value)
{
    if (m_state != State::Edit)
        throw DatabaseError("Dataset not in edit or insert mode");
    m_editBuffer.at(std::size_t(column)) = value;
}

} // namespace platform::db
