// Result sets of the FE view world.
#include "feview/feresultset.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "objlib/objstream.h"

namespace {
[[maybe_unused]] ToolErrInit toolErrUse;

bool readNumber(std::istream& in, float* v)
{
    double d = 0;
    in >> d;
    if (in.fail())
        return false;
    *v = std::fabs(d) < 1e-20 ? 0.0f : float(d);
    return true;
}
} // namespace

void FEViewResultSet::release()
{
    delete[] values;
    delete[] ids;
    *this = FEViewResultSet();
}

bool FEViewResultSet::resize(int rows, int valueCount, int extra, uint32_t f)
{
    flags = f;
    if (rows < 0)
        rows = 0;
    if (rows > kMaxResultSetFloats) {
        delete[] values;
        delete[] ids;
        values = nullptr;
        ids = nullptr;
        capacity = rowCount = rowWidth = 0;
        return false;
    }
    if (f & RESULTSET_ROW_IDS) {
        if (!ids || rowCount < rows) {
            delete[] ids;
            ids = rows > 0 ? new int32_t[size_t(rows)]() : nullptr;
        }
    } else {
        delete[] ids;
        ids = nullptr;
    }
    rowWidth = valueCount + extra;
    extraCount = extra;
    const int64_t need = int64_t(rows) * rowWidth;
    if (need <= 0 || need > kMaxResultSetFloats) {
        delete[] values;
        values = nullptr;
        capacity = rowCount = rowWidth = 0;
        return need <= 0;
    }
    if (capacity < need) {
        delete[] values;
        values = new float[size_t(need)]();
        capacity = int32_t(need);
    }
    rowCount = rows;
    return true;
}

bool FEViewResultSet::readText(std::istream& in, int rows, int valueCount, int extra, uint32_t f, int tail)
{
    if (extra < 0)
        extra = 0;
    if (tail < 0)
        tail = 0;
    if (tail > valueCount)
        tail = valueCount;
    int failed = -2;
    if (!resize(rows, valueCount, extra, f)) {
        failed = -1;
    } else if (f == 0 && extra <= 0 && tail <= 0) {
        for (int64_t i = 0; i < int64_t(rowCount) * rowWidth; ++i)
            if (!readNumber(in, &values[i])) {
                failed = -1;
                break;
            }
    } else {
        for (int i = 0; i < rowCount && failed == -2; ++i) {
            float* r = values + size_t(i) * size_t(rowWidth);
            int count = valueCount, number = 0, id = 0;
            if (f & RESULTSET_ROW_COUNTS) {
                in >> count;
                if (in.fail() || count > valueCount || count < 0) {
                    failed = i;
                    break;
                }
            }
            if (f & RESULTSET_ROW_NUMBERS) {
                in >> number;
                if (in.fail() || number != i + 1) {
                    failed = i;
                    break;
                }
            }
            if (f & RESULTSET_ROW_IDS) {
                in >> id;
                if (in.fail()) {
                    failed = i;
                    break;
                }
                ids[i] = id;
            }
            if (!(f & RESULTSET_ROW_COUNTS)) {
                for (int k = 0; k < valueCount - tail; ++k)
                    if (!readNumber(in, &r[k])) {
                        failed = i;
                        break;
                    }
                if (failed != -2)
                    break;
                // The last columns come from the rest of the current line.
                std::string line;
                std::getline(in, line);
                std::istringstream rest(line);
                for (int k = valueCount - tail; k < valueCount; ++k)
                    if (!readNumber(rest, &r[k]))
                        r[k] = 0;
                if (tail > 0 && in.eof() && !in.bad())
                    in.clear(std::ios::eofbit);
            } else {
                // A row never holds more values than its tail leaves room for.
                int n = count < valueCount - tail ? count : valueCount - tail;
                if (tail == 0)
                    n = count;
                for (int k = 0; k < n; ++k)
                    if (!readNumber(in, &r[k])) {
                        failed = i;
                        break;
                    }
                for (int k = n; k < valueCount; ++k)
                    r[k] = 0;
            }
            for (int k = valueCount; k < rowWidth; ++k)
                r[k] = 0;
        }
    }
    if (failed == -2)
        return true;
    std::printf("Fehler beim Lesen: getValues(..., %d, %d, %d, 0x%x): Knoten %d\n", rows, valueCount, extra,
                unsigned(f), failed);
    in.setstate(std::ios::failbit);
    return false;
}

void FEViewResultSet::storeText(std::ostream& out) const
{
    if (rowCount <= 0)
        return;
    const int v = rowWidth - extraCount;
    for (int i = 0; i < rowCount; ++i) {
        if (flags & 7) {
            const char* sep = "";
            if (flags & RESULTSET_ROW_COUNTS) {
                out << sep << v;
                sep = " ";
            }
            if (flags & RESULTSET_ROW_NUMBERS) {
                out << sep << i + 1;
                sep = " ";
            }
            if ((flags & RESULTSET_ROW_IDS) && ids)
                out << sep << ids[i];
            out << '\n';
        }
        if (v <= 0)
            continue;
        const float* r = values + size_t(i) * size_t(rowWidth);
        for (int k = 0; k < v; ++k)
            out << (k ? " " : "") << double(r[k]);
        out << '\n';
    }
}

bool FEViewResultSet::readBinary(std::streambuf& in, int rows, int valueCount, int extra, uint32_t f)
{
    BinaryTransfer t;
    if (extra < 0)
        extra = 0;
    if (!resize(rows, valueCount, extra, f)) {
        clearBinaryOk();
        return false;
    }
    if (rowCount > 0 && rowWidth > 0) {
        if (extra <= 0) {
            readBinFloatArray(in, values, rowCount * rowWidth);
        } else {
            for (int i = 0; i < rowCount; ++i) {
                float* r = values + size_t(i) * size_t(rowWidth);
                readBinFloatArray(in, r, valueCount);
                for (int k = valueCount; k < rowWidth; ++k)
                    r[k] = 0;
            }
        }
    }
    if ((f & RESULTSET_ROW_IDS) && ids && rowCount > 0)
        readBinIntArray(in, ids, rowCount);
    return binaryOk();
}

void FEViewResultSet::storeBinary(std::streambuf& out) const
{
    BinaryTransfer t;
    if (rowCount <= 0 || rowWidth <= 0)
        return;
    const int v = rowWidth - extraCount;
    if (extraCount <= 0)
        writeBinFloatArray(out, values, rowCount * rowWidth);
    else
        for (int i = 0; i < rowCount; ++i)
            writeBinFloatArray(out, values + size_t(i) * size_t(rowWidth), v);
    if (ids)
        writeBinIntArray(out, ids, rowCount);
}

float FEViewResultSet::value(int r, int column, ValueStatus* status) const
{
    if (values && r >= 0 && r < rowCount && column >= 0 && column < rowWidth) {
        if (status)
            *status = VALUE_DEFINED;
        return values[size_t(r) * size_t(rowWidth) + size_t(column)];
    }
    if (status)
        *status = VALUE_NONE;
    return 0;
}

int32_t FEViewResultSet::id(int r, ValueStatus* status) const
{
    if (ids && r >= 0 && r < rowCount) {
        if (status)
            *status = VALUE_DEFINED;
        return ids[r];
    }
    if (status)
        *status = VALUE_NONE;
    return 0;
}

float* FEViewResultSet::row(int r, int* width)
{
    if (width)
        *width = rowWidth;
    if (!values || r < 0 || r >= rowCount)
        return nullptr;
    return values + size_t(r) * size_t(rowWidth);
}

void FEViewResultSet::remapColumns(const int* source, const int* target, int n, const char* mask, int maskLength)
{
    if (rowWidth <= 0 || !values || !source || !target || n <= 0)
        return;
    std::vector<float> copy(static_cast<size_t>(rowWidth));
    int rows = mask ? (maskLength < rowCount ? maskLength : rowCount) : rowCount;
    for (int i = 0; i < rows; ++i) {
        if (mask && !mask[i])
            continue;
        float* r = values + size_t(i) * size_t(rowWidth);
        std::memcpy(copy.data(), r, sizeof(float) * size_t(rowWidth));
        for (int j = 0; j < n; ++j)
            if (target[j] >= 0 && target[j] < rowWidth)
                r[target[j]] = source[j] >= 0 && source[j] < rowWidth ? copy[size_t(source[j])] : 0.0f;
    }
}
