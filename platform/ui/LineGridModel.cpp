#include "ui/LineGridModel.h"

namespace ui {

LineGridModel::LineGridModel(QObject* parent)
    : QAbstractTableModel(parent) {
    m_urduFont.setFamily(QString::fromLatin1(UrduFontFamily));
}

void LineGridModel::setColumns(const QList<LineGridColumn>& columns) {
    beginResetModel();
    m_columns = columns;
    m_byKey.clear();
    for (int i = 0; i < m_columns.size(); ++i)
        m_byKey.insert(m_columns.at(i).key.toLower(), i);
    adoptColumns();
    endResetModel();
}

int LineGridModel::columnIndex(const QString& key) const {
    return m_byKey.value(key.toLower(), -1);
}

void LineGridModel::setUrduFont(const QFont& font) {
    m_urduFont = font;
    m_urduFont.setFamily(QString::fromLatin1(UrduFontFamily));
    refresh();
}

void LineGridModel::refresh() {
    if (!m_columns.isEmpty()) {
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }
}

int LineGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant LineGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const LineGridColumn& c = m_columns.at(index.column());
    switch (role) {
    case Qt::DisplayRole: {
        const QVariant v = value(index.row(), index.column());
        if (v.isNull())
            return QString();
        // Every digit of a binary double is noise to a reader (1234.56 less
        // 1000.1 would show as 234.45999999999992).
        if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float)
            return QString::number(v.toDouble(), 'g', 15);
        return v.toString();
    }
    case Qt::FontRole:
        return c.urdu ? QVariant(m_urduFont) : QVariant();
    case Qt::TextAlignmentRole: {
        // Numbers stand at the right whatever way the grid runs; only the
        // leading edge (left) turns with a right-to-left grid.
        Qt::Alignment a = c.alignment;
        if (a & Qt::AlignRight)
            a |= Qt::AlignAbsolute;
        return QVariant(int(a));
    }
    default:
        return {};
    }
}

QVariant LineGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const LineGridColumn& c = m_columns.at(section);
    switch (role) {
    case Qt::DisplayRole:
        return c.caption;
    case Qt::FontRole:
        return c.urduCaption ? QVariant(m_urduFont) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags LineGridModel::flags(const QModelIndex& index) const {
    // The window writes the cells; the user only moves between rows.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace ui
