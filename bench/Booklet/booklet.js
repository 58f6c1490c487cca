// A saddle-stitched booklet of a PDF as MuPDF's own scripting makes one, the
// yardstick of marks_bench.py: two pages side by side on every sheet side, in
// booklet order and centred on the sheet, each source page a Form XObject made
// once, whatever the pages share copied once.
//     mutool run booklet.js source.pdf output.pdf sheet-width sheet-height
var source = new PDFDocument(scriptArgs[0]);
var sheetWidth = Number(scriptArgs[2]);
var sheetHeight = Number(scriptArgs[3]);
var output = new PDFDocument();
var graft = output.newGraftMap();
var count = source.countPages();
var padded = Math.ceil(count / 4) * 4;
var forms = [];

function inherited(page, key) {
    for (var node = page; node && node.isDictionary(); node = node.Parent) {
        if (node[key])
            return node[key];
    }
    return null;
}

function mediaBox(page) {
    var box = inherited(page, "MediaBox");
    return [0, 1, 2, 3].map(function (i) { return box[i].valueOf(); });
}

function contentOf(page) {
    var contents = page.Contents;
    var data = new Buffer();
    if (contents && contents.isArray()) {
        for (var i = 0; i < contents.length; ++i) {
            data.writeBuffer(contents[i].readStream());
            data.writeLine("");
        }
    } else if (contents && contents.isStream()) {
        data.writeBuffer(contents.readStream());
    }
    return data;
}

function form(index) {
    if (!forms[index]) {
        var page = source.findPage(index);
        var resources = inherited(page, "Resources");
        forms[index] = output.addStream(contentOf(page), {
            Type: "XObject",
            Subtype: "Form",
            BBox: mediaBox(page),
            Resources: resources ? graft.graftObject(resources) : {}
        });
    }
    return forms[index];
}

// Source pages left and right of the fold on one side; past the end, blank.
function side(left, right) {
    var resources = { XObject: {} };
    var content = "";
    var width = sheetWidth / 2;
    [left, right].forEach(function (index, slot) {
        if (index >= count)
            return;
        var box = mediaBox(source.findPage(index));
        var w = box[2] - box[0];
        var h = box[3] - box[1];
        var x = slot === 0 ? width - w : width;
        var y = (sheetHeight - h) / 2;
        resources.XObject["P" + slot] = form(index);
        content += "q 1 0 0 1 " + (x - box[0]) + " " + (y - box[1]) + " cm /P" + slot + " Do Q\n";
    });
    output.insertPage(-1, output.addPage([0, 0, sheetWidth, sheetHeight], 0, resources, content));
}

for (var sheet = 0; sheet < padded / 4; ++sheet) {
    side(padded - 1 - 2 * sheet, 2 * sheet);
    side(2 * sheet + 1, padded - 2 - 2 * sheet);
}
output.save(scriptArgs[1], "compress");
