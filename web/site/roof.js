// The roof view at the top of the page: what is set on the mount (the core's
// "roof" part of the state), big and first, for the installer on the roof.
const $ = (id) => document.getElementById(id);

function setNodeText(node, value) {
  if (node && node.textContent !== value)
    node.textContent = value;
}

function item(className, words) {
  return Object.assign(document.createElement('span'), { className, textContent: words });
}

// One satellite: its name and longitude, the mount's rotation to it, and a
// warning when it is below the horizon. A long name is cut on a phone; the
// longitude, by which the installer knows the satellite, has a line of its own.
function satelliteItem(satellite) {
  const node = document.createElement('li');
  node.className = 'roof-satellite';
  const name = item('name', '');
  name.append(item('title', satellite.name), item('separator', ' · '), item('position', satellite.longitude));
  node.append(name, item('rotation', satellite.rotation));
  if (satellite.warning)
    node.append(item('below', satellite.warning));
  return node;
}

export function showRoof(roof) {
  setNodeText($('roof-title'), roof.title);
  setNodeText($('roof-site'), roof.site);
  for (const key of ['axisElevation', 'declination', 'compassAzimuth', 'trueAzimuth']) {
    const holder = $(`roof-${key}`);
    setNodeText(holder.querySelector('dt'), roof[key].label);
    setNodeText(holder.querySelector('.number'), roof[key].value);
    setNodeText(holder.querySelector('.minutes'), roof[key].minutes);
  }
  setNodeText($('roof-rotation-label'), roof.rotationLabel);
  $('roof-satellites').replaceChildren(...roof.satellites.map(satelliteItem));
  $('roof-warnings').replaceChildren(...roof.warnings.map((warning) =>
    Object.assign(document.createElement('li'), { textContent: warning })));
}
