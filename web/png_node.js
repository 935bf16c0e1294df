// png_node.js: the PNG writer of the web build's tools that node runs at
// build time (the site's icons), where the page's own encoder, the browser's,
// is not there: node's zlib compresses, the file goes straight to the disk
// (NODERAWFS).
mergeInto(LibraryManager.library, {
  // An indexed PNG, 8 bits a pixel, of width x height colours (bytes at
  // pixels) in the palette's 16 colours (0xRRGGBB at palette); 1 when written.
  jeuvie_png_write: function (path, width, height, pixels, palette) {
    var zlib = require('zlib'), fs = require('fs');
    var table = [];
    for (var n = 0; n < 256; n++) {
      var c = n;
      for (var k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      table.push(c >>> 0);
    }
    function crc32(bytes) {
      var c = 0xffffffff;
      for (var i = 0; i < bytes.length; i++) c = table[(c ^ bytes[i]) & 0xff] ^ (c >>> 8);
      return (c ^ 0xffffffff) >>> 0;
    }
    function chunk(type, data) {
      var out = Buffer.alloc(12 + data.length);
      out.writeUInt32BE(data.length, 0);
      out.write(type, 4, 'latin1');
      data.copy(out, 8);
      out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
      return out;
    }
    var header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    header[8] = 8;  // bits a pixel
    header[9] = 3;  // colours from the palette
    var colours = Buffer.alloc(48);
    for (var i = 0; i < 16; i++) colours.writeUIntBE(HEAPU32[(palette >> 2) + i], 3 * i, 3);
    var rows = Buffer.alloc((width + 1) * height);  // each row after its filter byte, 0: none
    for (var y = 0; y < height; y++)
      rows.set(HEAPU8.subarray(pixels + y * width, pixels + (y + 1) * width), y * (width + 1) + 1);
    var png = Buffer.concat([
      Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
      chunk('IHDR', header), chunk('PLTE', colours),
      chunk('IDAT', zlib.deflateSync(rows, {level: 9})), chunk('IEND', Buffer.alloc(0)),
    ]);
    try {
      fs.writeFileSync(UTF8ToString(path), png);
      return 1;
    } catch (e) {
      return 0;
    }
  },
});
