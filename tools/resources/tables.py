"""Tab-separated source tables. The first row names the columns; a line that starts with # is a comment."""

from jobs import SourceError


def read_table(path, columns=None):
    """The rows, each as a dictionary by column name. `columns`, if given, are those the table must have."""
    lines = path.read_text(encoding="utf-8").splitlines()
    header, *rows = [line.split("\t") for line in lines if line and not line.startswith("#")] or [[]]
    if columns and tuple(header) != columns:
        raise SourceError(path, f"the columns must be {', '.join(columns)}")
    for row in rows:
        if len(row) != len(header) or not all(row):
            raise SourceError(path, f"the row for {row[0]} does not fill the {len(header)} columns")
    return [dict(zip(header, row)) for row in rows]
