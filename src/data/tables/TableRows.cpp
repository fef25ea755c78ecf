/*
 * Expands the container list into one text-row constructor per listed row class, each handing its
 * cells to ReadRowLenient, so a newly listed sheet needs no edit here.
 */
#include "data/tables/TableManager.h"
#include "data/tables/TableRowReader.h"

// The text-row constructors of every row class.
#define STARHOLD_ROW_CTOR_(C, S)                                        \
    DLL_Datatables::c##S::c##S(const std::vector<std::string>& cells) { \
        starhold::tables::ReadRowLenient(*this, cells);                 \
    }
#define STARHOLD_CONTAINER_CTORS_(C) c##C##_SHEETS(STARHOLD_ROW_CTOR_, C)
STARHOLD_TABLE_CONTAINERS(STARHOLD_CONTAINER_CTORS_)
