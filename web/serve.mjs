// serve.mjs: a static web server for the site folder, on 127.0.0.1 only.
//   node web/serve.mjs FOLDER [PORT]     (port 0: any free port, printed)
// Also imported by the browser tests (serve(folder, port) -> the server).
// Only files inside the folder are served: a path is resolved and refused
// unless it stays in it, and so is a symbolic link whose real file lies
// outside the folder.
import {createServer} from 'node:http';
import {readFile, realpath} from 'node:fs/promises';
import {realpathSync} from 'node:fs';
import {extname, resolve, sep} from 'node:path';
import {pathToFileURL} from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Whether file is the folder root or lies inside it.
function inside(root, file) {
  return file === root || file.startsWith(root + sep);
}

export function serve(folder, port = 0) {
  const root = realpathSync(resolve(folder));
  const server = createServer(async (request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end();  // not a well-formed address
      return;
    }
    const file = resolve(root, '.' + (path.endsWith('/') ? path + 'index.html' : path));
    if (!inside(root, file)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const real = await realpath(file);
      if (!inside(root, real)) {
        response.writeHead(403).end();
        return;
      }
      const body = await readFile(real);
      response.writeHead(200, {
        'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-store',
      });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((done) => server.listen(port, '127.0.0.1', () => done(server)));
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder = 'build/web', port = '8080'] = process.argv.slice(2);
  const server = await serve(folder, Number(port));
  console.log(`jeuvie: http://127.0.0.1:${server.address().port}/ serves ${resolve(folder)}`);
}
