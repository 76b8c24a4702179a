import QtQuick

// The rows from `firstRow` on of a GradientCanvas's picture, painted at 1 / reduction of
// their size and drawn scaled up.
Canvas {
    id: slice

    property Item area: null
    property int firstRow: 0
    property real rows: 0
    property real reduction: 1

    y: firstRow
    width: Math.ceil(area.width / reduction)
    height: Math.ceil(Math.max(0, rows) / reduction)
    visible: height > 0
    scale: reduction
    transformOrigin: Item.TopLeft
    smooth: true

    onPaint: {
        var context = getContext("2d")
        context.reset()
        if (area.colourStops().length === 0 || width <= 0 || height <= 0)
            return
        context.scale(1 / reduction, 1 / reduction)
        area.paint(context, firstRow)
    }
}
