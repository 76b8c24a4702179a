import QtQuick

// A theme gradient drawn along a line from `start` to `end` across a rounded rectangle,
// painted into images whenever its size or gradient changes: the picture of a
// linear-gradient shader effect that costs no shader and no offscreen pass on each frame.
// A gradient has no detail to lose, so the rows between the rounded corners are painted at
// half the size and drawn scaled up (a quarter of the memory); the rows of the corners are
// painted at full size, so that the rounded edges stay as sharp as a rectangle's (scaled up,
// they smear over three pixels). Qt Quick's software renderer draws a rounded rectangle with
// a gradient without smoothing its corners: a gradient with corners is one of these.
Item {
    id: area

    property Gradient gradient: null
    // A list of colour stops, each with a position and a colour, in place of the gradient.
    property var stops: null
    property point start: Qt.point(0, 0)
    property point end: Qt.point(width, height)
    property real radius: 0

    readonly property int cornerRows: Math.min(Math.ceil(radius), Math.floor(height / 2))
    readonly property int middleRows: 2 * Math.floor((height - 2 * cornerRows) / 2)

    function colourStops() {
        if (stops !== null)
            return stops
        return gradient ? gradient.stops : []
    }

    function paint(context, firstRow) {
        var colours = colourStops()
        context.translate(0, -firstRow)
        var fill = context.createLinearGradient(start.x, start.y, end.x, end.y)
        for (var i = 0; i < colours.length; ++i)
            fill.addColorStop(colours[i].position, colours[i].color)
        context.fillStyle = fill
        context.beginPath()
        context.roundedRect(0, 0, width, height, radius, radius)
        context.fill()
    }

    function repaint() {
        topRows.requestPaint()
        middle.requestPaint()
        bottomRows.requestPaint()
    }

    onGradientChanged: repaint()
    onStopsChanged: repaint()
    onStartChanged: repaint()
    onEndChanged: repaint()
    onRadiusChanged: repaint()
    onWidthChanged: repaint()
    onHeightChanged: repaint()

    GradientSlice {
        id: topRows
        area: area
        rows: area.cornerRows
    }
    GradientSlice {
        id: middle
        area: area
        firstRow: area.cornerRows
        rows: area.middleRows
        reduction: 2
    }
    GradientSlice {
        id: bottomRows
        area: area
        firstRow: area.cornerRows + area.middleRows
        rows: area.height - firstRow
    }
}
